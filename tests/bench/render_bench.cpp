// Rendering one 640x480 clip at its own size, beside a bare libavformat open, seek and decode of the same frame.
// The render may take twice as long.

#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <malloc.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/base/dib.h"
#include "platform/base/file.h"
#include "rendershell/rendershell.h"
#include "standins/host/core/timeline.h"
#include "tests/support/media_files.h"

namespace lumox::test {
namespace {

constexpr Size kSize = {640, 480};
constexpr int kFrameRate = 10;
constexpr int kFrame = 7;  // two after a key frame, where there are such
// Key frames at 0 and 5, so that frame 7 needs 5 and 6 decoded before it. The other options
// shorten the encoder's search.
constexpr std::string_view kQuickCinepakVideo = "-c:v cinepak -g 5 -max_strips 1 -max_extra_cb_iterations 0";

// Made once, since a benchmark's function runs many times.
std::string MovieOf(std::string_view video) {
    // Static, so that the folder and its movies last until the process ends and later calls find
    // the file.
    static const TempFolder folder;
    const std::string name = std::to_string(std::hash<std::string_view>()(video)) + ".avi";
    if (FileExists(folder.Path(name))) return folder.Path(name);
    return MakeMovie(folder, name,
                     {.size = kSize, .frames = kFrame + 1, .framesPerSecond = kFrameRate, .video = video});
}

// Seeks back to a key frame and decodes on to kFrame. Only a failed open returns early, as nothing
// is allocated then; later failures run through the clean-up.
bool DecodeBare(const std::string& path) {
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, path.c_str(), av_find_input_format("avi"), nullptr) < 0) return false;
    const AVCodecParameters* format = file->streams[0]->codecpar;
    AVCodecContext* decoder = avcodec_alloc_context3(avcodec_find_decoder(format->codec_id));
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    // The codec may be null in avcodec_open2 because the context was allocated for one.
    bool ok = avcodec_parameters_to_context(decoder, format) >= 0 && avcodec_open2(decoder, nullptr, nullptr) >= 0 &&
              av_seek_frame(file, 0, kFrame, AVSEEK_FLAG_BACKWARD) >= 0;
    // A packet has to yield its picture at once, or the loop ends in failure. The dts counts
    // frames here: for Cinepak the packets 5, 6 and 7 are read, and the last one stops the loop.
    for (int64_t position = -1; ok && position < kFrame; av_packet_unref(packet)) {
        ok = av_read_frame(file, packet) >= 0 && avcodec_send_packet(decoder, packet) >= 0 &&
             avcodec_receive_frame(decoder, frame) >= 0;
        position = packet->dts;
    }

    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&file);
    return ok;
}

// Keeps the timeline and the output picture between calls, so that setting them up is not timed.
class OneClipRender {
public:
    explicit OneClipRender(std::string_view video) { m_timeline.AddClip(MovieOf(video)); }

    bool operator()() {
        // The time is in milliseconds: 7 * 1000 / 10 = 700. Dividing 7 by 10 first would give 0 in
        // integers.
        return GLOBALRENDERSHELL(kFrame * 1000 / kFrameRate, m_frame.Data(), &m_timeline.GetProject(), kSize.width,
                                 kSize.height, kNoEditTrack, nullptr, nullptr, nullptr) == kRenderOk;
    }

private:
    host::Timeline m_timeline;
    GlobalBlock m_frame = AllocDib(kSize);
};

// Takes the operation by reference, so that RenderMemory goes on with the very object it has
// warmed up. An error ends the loop, as KeepRunning then returns false.
template <class Operation>
void Repeat(benchmark::State& state, Operation&& operation) {
    while (state.KeepRunning()) {
        if (!operation()) state.SkipWithError("the frame cannot be read");
    }
}

void Render(benchmark::State& state, std::string_view video) {
    Repeat(state, OneClipRender(video));
}

void BareLibavformat(benchmark::State& state, std::string_view video) {
    // The movie is made while the capture is initialised, before the timing starts.
    Repeat(state, [path = MovieOf(video)] { return DecodeBare(path); });
}

// Adds the blocks in use within the arenas to those mapped on their own, which large buffers may
// be: a picture takes 640 * 480 * 3 = 921,600 bytes.
double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void RenderMemory(benchmark::State& state) {
    OneClipRender render(kMotionJpegVideo);
    for (int i = 0; i < 20; ++i) render();  // fills the allocator's caches
    const double before = HeapBytes();
    Repeat(state, render);
    // This is the growth over the whole run: with 1000 iterations, 100 bytes kept by each render
    // would show as 100,000.
    state.counters["heap_growth_bytes"] = HeapBytes() - before;
}

BENCHMARK_CAPTURE(Render, Raw24, kRaw24Video)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareLibavformat, Raw24, kRaw24Video)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Render, Cinepak, kQuickCinepakVideo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareLibavformat, Cinepak, kQuickCinepakVideo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Render, Video1, kVideo1Video)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareLibavformat, Video1, kVideo1Video)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Render, MotionJpeg, kMotionJpegVideo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareLibavformat, MotionJpeg, kMotionJpegVideo)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderMemory)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumox::test
