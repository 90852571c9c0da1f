/*
 * Serves frames, stored samples and decoded sound from one AVI or wave file. The headers are read
 * once, at opening, and later calls take their limits from them. The video decoder and the packet
 * reader are made at first use and then kept, so that reading on continues from their place.
 * Stored samples of a wave file come straight from a computed offset, those of an AVI file from
 * its packets.
 */
#include "platform/media/movie_file.h"

#include <algorithm>
#include <utility>

#include "platform/media/packet_reader.h"
#include "platform/media/sound_decoder.h"
#include "platform/media/video_decoder.h"

namespace lumox {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

int64_t Rescale(int64_t value, int64_t numerator, int64_t denominator) {
    if (denominator == 0) return 0;
    const int64_t result = av_rescale_rnd(value, numerator, denominator, AV_ROUND_ZERO);
    return result == INT64_MIN ? 0 : result;  // how av_rescale_rnd reports an overflow
}

// Fills all of `buffer` with samples of `sampleSize` bytes each.
bool CopyEvenSamples(media::PacketReader& packets, int64_t first, size_t sampleSize, std::span<uint8_t> buffer) {
    for (int64_t next = first; !buffer.empty();) {
        const AVPacket* packet = packets.Peek();
        // A packet that starts after `next` means that samples are missing, and the copy fails
        // rather than close the gap.
        if (!packet || packets.PositionOf(*packet) > next) return false;
        // The bytes of this packet that lie before `next`. With 4-byte samples, a 400-byte packet
        // at 1000 and `next` at 1050, 200 are skipped and 50 samples remain.
        const auto skipped = static_cast<size_t>(next - packets.PositionOf(*packet)) * sampleSize;
        const auto size = static_cast<size_t>(packet->size);
        const size_t count = std::min(size - std::min(size, skipped), buffer.size());
        if (count > 0) std::copy_n(packet->data + skipped, count, buffer.begin());
        buffer = buffer.subspan(count);
        next += static_cast<int64_t>(count / sampleSize);
        // A packet that is only partly used stays, so that the next read can go on inside it.
        if (skipped + count >= size) packets.Pop();
    }
    return true;
}

// For a stream in which every packet is one sample. Returns how many fitted.
std::optional<int64_t> CopyPackets(media::PacketReader& packets, int64_t first, int64_t count,
                                   std::span<uint8_t> buffer) {
    int64_t copied = 0;
    for (; copied < count; packets.Pop()) {
        const AVPacket* packet = packets.Peek();
        if (!packet) return std::nullopt;
        // `continue` still runs the loop's Pop, while the `break` below does not: a packet that
        // does not fit waits for the next call.
        if (packets.PositionOf(*packet) < first) continue;
        if (std::cmp_greater(packet->size, buffer.size())) break;
        std::copy_n(packet->data, packet->size, buffer.begin());
        buffer = buffer.subspan(packet->size);
        ++copied;
    }
    return copied > 0 ? std::optional(copied) : std::nullopt;
}

}  // namespace

std::optional<MovieFile> MovieFile::Open(std::string_view path) {
    auto file = InputFile::Open(path);
    if (!file) return std::nullopt;
    const auto headers = media::ReadMovieHeaders(*file);
    if (!headers) return std::nullopt;
    return MovieFile(path, std::move(*file), *headers);
}

// The path is kept beside the open file because libavformat opens the file again by name.
MovieFile::MovieFile(std::string_view path, InputFile file, const media::MovieHeaders& headers)
    : m_path(path), m_file(std::move(file)), m_headers(headers) {}

// Defined here, where the types behind the unique_ptr members are complete.
MovieFile::MovieFile(MovieFile&&) noexcept = default;
MovieFile& MovieFile::operator=(MovieFile&&) noexcept = default;
MovieFile::~MovieFile() = default;

bool MovieFile::OpenDecoder() {
    // A failure is not remembered, so the next call tries again.
    if (!m_video && Video()) m_video = media::VideoDecoder::Open(m_path, *Video(), m_headers.cutShort);
    return m_video != nullptr;
}

GlobalBlock MovieFile::ReadFrame(int64_t frame) {
    // OpenDecoder has to come first: its success proves that Video() is not null.
    if (!OpenDecoder() || frame < 0 || frame >= Video()->info.dwLength) return {};
    return m_video->ReadFrame(frame);
}

std::optional<int64_t> MovieFile::ReadSamples(int64_t first, int64_t count, std::span<uint8_t> buffer) {
    const AudioStream* audio = Audio();
    if (!audio || first < 0) return std::nullopt;
    // Where the stream header and the format disagree on the size, libavformat counts by the format.
    const uint32_t blockSize = audio->format.nBlockAlign;
    // Zero stays zero, and marks a stream whose packets are one sample each.
    const size_t sampleSize = audio->info.dwSampleSize && blockSize ? blockSize : audio->info.dwSampleSize;
    // Negative when `first` lies past the end, which the test below catches before `count` becomes
    // a size.
    count = std::min(count, audio->info.dwLength - first);
    if (sampleSize > 0) count = std::min(count, static_cast<int64_t>(buffer.size() / sampleSize));
    if (count <= 0) return std::nullopt;

    const std::span<uint8_t> wanted = buffer.first(count * sampleSize);
    if (m_headers.waveDataOffset) {
        const bool whole = m_file.ReadAt(*m_headers.waveDataOffset + first * sampleSize, wanted) == wanted.size();
        return whole ? std::optional(count) : std::nullopt;
    }

    if (!m_audio) m_audio = media::PacketReader::Open(m_path, audio->number, audio->info);
    if (!m_audio || !m_audio->MoveTo(first)) return std::nullopt;
    if (sampleSize == 0) return CopyPackets(*m_audio, first, count, buffer);
    return CopyEvenSamples(*m_audio, first, sampleSize, wanted) ? std::optional(count) : std::nullopt;
}

std::unique_ptr<SoundSource> MovieFile::OpenSound() const {
    if (!Audio()) return nullptr;
    // The sound counts from the start of the video, or from its own when there is none.
    const AVISTREAMINFO& leading = Video() ? Video()->info : Audio()->info;
    return media::SoundDecoder::Open(media::OpenInput(m_path, m_headers.waveDataOffset ? "wav" : "avi"),
                                     Audio()->number, SampleToTime(leading, leading.dwStart));
}

// At scale 1001 and rate 30000, sample 100 gives 100 * 1001000 / 30000, cut to 3336 ms.
int64_t SampleToTime(const AVISTREAMINFO& stream, int64_t sample) {
    return Rescale(sample, stream.dwScale * kMillisecondsPerSecond, stream.dwRate);
}

// Not an exact inverse: at the same rate, 3336 ms gives 99.98, cut to sample 99.
int64_t TimeToSample(const AVISTREAMINFO& stream, int64_t milliseconds) {
    return Rescale(milliseconds, stream.dwRate, stream.dwScale * kMillisecondsPerSecond);
}

}  // namespace lumox
