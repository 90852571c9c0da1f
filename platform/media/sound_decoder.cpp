/*
 * Turns one stream of an opened file into 16-bit samples from whatever position is asked for. A
 * seek only notes the target and moves the input to a place at or before it. Reading then draws
 * packets through codec and converter, one block at a time, and copies the part of each block that
 * overlaps the request. The last block is kept between reads, so a request may end in its middle
 * and the next goes on from there.
 */
#include "platform/media/sound_decoder.h"

#include <algorithm>
#include <utility>

namespace lumox::media {
namespace {

constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384'000;
constexpr int kMillisecondsPerSecond = 1000;
// Far beyond any clip, yet sums of such positions cannot overflow.
constexpr int64_t kLastSample = int64_t{1} << 60;

}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::Open(AvPtr<AVFormatContext> input, int streamNumber, int64_t originMs) {
    if (!input || std::cmp_greater_equal(streamNumber, input->nb_streams)) return nullptr;
    std::unique_ptr<SoundDecoder> decoder(new SoundDecoder);
    decoder->m_stream = input->streams[streamNumber];
    // The demuxer drops the packets of discarded streams, which spares reading past them.
    for (AVStream* stream : std::span(input->streams, input->nb_streams))
        if (stream != decoder->m_stream) stream->discard = AVDISCARD_ALL;
    // The stream belongs to the context, which stays where it is when its owner moves, so
    // `m_stream` remains valid.
    decoder->m_input = std::move(input);

    const AVCodecParameters& stored = *decoder->m_stream->codecpar;
    const int rate = stored.sample_rate;
    if (stored.codec_type != AVMEDIA_TYPE_AUDIO || rate < kLowestRate || rate > kHighestRate) return nullptr;
    decoder->m_format = {rate, stored.ch_layout.nb_channels == 1 ? 1 : 2};
    decoder->m_origin = std::clamp<int64_t>(av_rescale(originMs, rate, kMillisecondsPerSecond), 0, kLastSample);
    decoder->m_codec = OpenDecoder(*decoder->m_stream);
    // The converter, packet and frames are allocated by the member initialisers, so a shortage of
    // memory shows only here.
    const bool complete =
        decoder->m_codec && decoder->m_converter && decoder->m_packet && decoder->m_decoded && decoder->m_block;
    return complete ? std::move(decoder) : nullptr;
}

void SoundDecoder::Seek(int64_t sample) {
    m_position = m_origin + sample;
    // Rounding down keeps the stamp from falling behind the wanted sample: at 8000 samples a
    // second and a time base of a tenth, sample 1000 lies at 1.25 and gives 1.
    const int64_t stamp =
        av_rescale_q_rnd(m_position, {1, m_format.samplesPerSecond}, m_stream->time_base, AV_ROUND_DOWN);
    // Without an index the only way there is from the start.
    if (av_seek_frame(m_input.get(), m_stream->index, stamp, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(m_input.get(), m_stream->index, 0, AVSEEK_FLAG_ANY);
    // Drops what the codec holds from the old place and ends its draining, so that reading works
    // again after the end was reached.
    avcodec_flush_buffers(m_codec.get());
    av_frame_unref(m_block.get());
    m_blockStart.reset();
}

void SoundDecoder::Read(std::span<int16_t> values) {
    std::ranges::fill(values, 0);
    const int channels = m_format.channels;
    const int64_t first = m_position;
    m_position += std::ssize(values) / channels;
    do {
        // In this loop `continue` goes to the condition, which fetches the first block after a
        // seek.
        if (!m_blockStart) continue;
        // For samples 1000 to 1500 and a block of 500 that starts at 1200, this copies 300
        // samples, 200 samples into `values`. The rest keeps the silence filled in above.
        const int64_t from = std::max(first, *m_blockStart);
        const int64_t to = std::min(m_position, *m_blockStart + m_block->nb_samples);
        if (from < to) {
            const auto* block = reinterpret_cast<const int16_t*>(m_block->data[0]);
            std::copy_n(block + (from - *m_blockStart) * channels, (to - from) * channels,
                        values.begin() + (from - first) * channels);
        }
        // Also true for a block that starts beyond the request: it waits for a later read.
        if (to == m_position) return;
    } while (NextBlock());
}

// Blocks follow one another without gaps, so only the first after a seek is placed by its time stamp.
bool SoundDecoder::NextBlock() {
    for (;;) {
        const int status = avcodec_receive_frame(m_codec.get(), m_decoded.get());
        if (status >= 0) break;
        if (status == AVERROR_EOF || !SendPacket()) return false;
    }
    // Comes before the conversion, which empties `m_block` and with it the length of the previous
    // block.
    m_blockStart = m_blockStart ? *m_blockStart + m_block->nb_samples : StartOf(*m_decoded);
    return Convert(*m_decoded);
}

// False once there is nothing more to send. A damaged packet is only left out.
bool SoundDecoder::SendPacket() {
    do {
        av_packet_unref(m_packet.get());
        // At the end of the input the null packet makes the codec give out the frames it has held
        // back.
        if (av_read_frame(m_input.get(), m_packet.get()) < 0) return avcodec_send_packet(m_codec.get(), nullptr) >= 0;
    } while (m_packet->stream_index != m_stream->index || m_packet->size == 0);
    avcodec_send_packet(m_codec.get(), m_packet.get());
    return true;
}

int64_t SoundDecoder::StartOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return m_position;
    const int64_t start =
        av_rescale_q(frame.best_effort_timestamp, m_stream->time_base, {1, m_format.samplesPerSecond});
    return std::clamp<int64_t>(start, 0, kLastSample);
}

bool SoundDecoder::Convert(AVFrame& frame) {
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    const auto convert = [&] {
        // Emptying the frame makes the converter allocate a buffer that fits, but also clears
        // format, rate and layout, so these are set each time.
        av_frame_unref(m_block.get());
        m_block->format = AV_SAMPLE_FMT_S16;
        m_block->sample_rate = m_format.samplesPerSecond;
        av_channel_layout_default(&m_block->ch_layout, m_format.channels);
        return swr_convert_frame(m_converter.get(), m_block.get(), &frame) >= 0;
    };
    if (convert()) return true;
    // The stream may have changed its format on the way. A closed converter sets itself up from the next frame.
    swr_close(m_converter.get());
    if (convert()) return true;
    av_frame_unref(m_block.get());
    return false;
}

}  // namespace lumox::media
