// Opening a 640x480 animation and decoding all its frames, on one thread: ours against libavcodec.
#include <benchmark/benchmark.h>

#include "imaging/flic_reader.h"
#include "tests/support/flic_file.h"
#include "tests/support/temp_folder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace lumox::test {
namespace {

constexpr int kFrames = 60;

// Each returns the number of frames that it decoded.
int Ours(const std::string& path) {
    CFlicReader reader;
    if (reader.Open(path) != FlicResult::Ok || reader.SeekFrame(kFrames) != FlicResult::Ok) return 0;
    return reader.CurrentFrame();
}

int Libavcodec(const std::string& path) {
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, path.c_str(), av_find_input_format("flic"), nullptr) < 0) return 0;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_FLIC);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, file->streams[0]->codecpar);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    int frames = 0;
    for (; av_read_frame(file, packet) >= 0; av_packet_unref(packet)) {
        avcodec_send_packet(decoder, packet);
        // Released at once, or the decoder would have to copy the picture for the next frame.
        for (; avcodec_receive_frame(decoder, frame) >= 0; av_frame_unref(frame)) ++frames;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&file);
    return frames;
}

void Decode(benchmark::State& state, int (*decode)(const std::string&), FlicFormat format) {
    const TempFolder folder;
    const std::string path = folder.Write("clip.flc", SampleFlic({640, 480}, kFrames, format).Bytes());
    while (state.KeepRunning())
        if (decode(path) != kFrames) state.SkipWithError("frames are missing");
}
BENCHMARK_CAPTURE(Decode, FlcOurs, Ours, FlicFormat::Flc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, FlcLibavcodec, Libavcodec, FlicFormat::Flc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, FliOurs, Ours, FlicFormat::Fli)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, FliLibavcodec, Libavcodec, FlicFormat::Fli)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumox::test
