#include "platform/media/video_decoder.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "platform/base/dib.h"
#include "platform/media/pixel_rows.h"

namespace lumox::media {
namespace {

// The depth of the DIB that takes pixels of `format`; 0 when they need libswscale.
int DibBitCount(int format) {
    switch (format) {
        case AV_PIX_FMT_GRAY8:
        case AV_PIX_FMT_PAL8: return 8;
        case AV_PIX_FMT_RGB555LE: return 16;
        case AV_PIX_FMT_RGB24:
        case AV_PIX_FMT_BGR24: return 24;
        default: return 0;
    }
}

void CopyPalette(const AVFrame& picture, std::span<RGBQUAD> palette) {
    const auto* argb = reinterpret_cast<const uint32_t*>(picture.data[1]);
    for (uint32_t i = 0; i < palette.size(); ++i) {
        const uint32_t color = picture.format == AV_PIX_FMT_GRAY8 ? i * 0x010101 : argb[i];
        palette[i] = {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color >> 16)};
    }
}

GlobalBlock CopyToDib(const AVFrame& picture) {
    const int bitCount = DibBitCount(picture.format);
    GlobalBlock block = AllocDib({picture.width, picture.height}, bitCount, BlockFill::None);
    if (!block) return {};
    const DibView dib = block;

    if (bitCount == 8) CopyPalette(picture, dib.Palette());
    const size_t lineBytes = static_cast<size_t>(picture.width) * bitCount / 8;
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* line = LineOf(picture, picture.height - 1 - y);
        if (picture.format == AV_PIX_FMT_RGB24)
            ConvertRgbTo24(line, dib.Row(y), picture.width);
        else
            std::memcpy(dib.Row(y), line, lineBytes);
        std::fill(dib.Row(y) + lineBytes, dib.Row(y + 1), 0);
    }
    return block;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view path, const VideoStream& stream, bool cutShort) {
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    decoder->m_cutShort = cutShort;
    decoder->m_packets = PacketReader::Open(path, stream.number, stream.info);
    if (!decoder->m_packets || decoder->m_packets->Stream().codecpar->codec_type != AVMEDIA_TYPE_VIDEO) return nullptr;
    decoder->m_codec = OpenDecoder(decoder->m_packets->Stream());
    if (!decoder->m_codec || !decoder->m_picture || !decoder->m_incoming) return nullptr;
    return decoder;
}

GlobalBlock VideoDecoder::ReadFrame(int64_t frame) {
    m_mustSeek = !MoveTowards(frame) || !DecodeUpTo(frame);
    return m_mustSeek ? GlobalBlock() : PictureAsDib();
}

// Seeks, unless decoding on from here is the shortest way to `frame`.
bool VideoDecoder::MoveTowards(int64_t frame) {
    const int64_t current = m_position.value_or(-1);
    if (!m_mustSeek && frame >= current && m_packets->KeyPosition(frame) <= current + 1) return true;
    avcodec_flush_buffers(m_codec.get());
    m_position.reset();
    m_pending.clear();
    return m_packets->Seek(frame);
}

// A frame that was dropped in recording has no packet, and shows the picture before it.
bool VideoDecoder::DecodeUpTo(int64_t frame) {
    while (!m_position || *m_position < frame) {
        const std::optional<int64_t> next = NextPosition();
        if (!next) return m_position && !m_cutShort;
        if (m_position && *next > frame) return true;
        if (!DecodeNext()) return false;
    }
    return true;
}

std::optional<int64_t> VideoDecoder::NextPosition() {
    if (!m_pending.empty()) return m_pending.front();
    const AVPacket* packet = m_packets->Peek();
    return packet ? std::optional(m_packets->PositionOf(*packet)) : std::nullopt;
}

// Takes the next picture out of the decoder, if it has one, and otherwise gives it a packet. False for damage.
bool VideoDecoder::DecodeNext() {
    const int status = avcodec_receive_frame(m_codec.get(), m_incoming.get());
    if (status == AVERROR(EAGAIN)) return SendPacket();
    if (status == AVERROR_EOF) m_pending.clear();
    if (status < 0) return false;

    // AVI stamps packets only, so a picture takes the place of the oldest packet that the decoder can be holding.
    while (std::cmp_greater(m_pending.size(), m_codec->has_b_frames + 1)) m_pending.pop_front();
    if (!m_pending.empty()) {
        m_position = m_pending.front();
        m_pending.pop_front();
    }
    std::swap(m_picture, m_incoming);
    av_frame_unref(m_incoming.get());
    return true;
}

bool VideoDecoder::SendPacket() {
    // With no delay in the decoder, a packet that has given no picture by now leaves the last one standing.
    if (m_codec->has_b_frames == 0 && m_position && !m_pending.empty()) {
        m_position = m_pending.back();
        m_pending.clear();
        return true;
    }
    const AVPacket* packet = m_packets->Peek();
    if (!packet) return avcodec_send_packet(m_codec.get(), nullptr) >= 0;
    m_pending.push_back(m_packets->PositionOf(*packet));
    const bool sent = !(packet->flags & AV_PKT_FLAG_CORRUPT) && avcodec_send_packet(m_codec.get(), packet) >= 0;
    m_packets->Pop();
    return sent;
}

GlobalBlock VideoDecoder::PictureAsDib() {
    const AVFrame* picture = DibBitCount(m_picture->format) ? m_picture.get() : ConvertedPicture();
    return picture ? CopyToDib(*picture) : GlobalBlock();
}

// libswscale writes past the end of a line, so it cannot be given the DIB itself.
const AVFrame* VideoDecoder::ConvertedPicture() {
    const AVFrame& in = *m_picture;
    m_converter.reset(sws_getCachedContext(m_converter.release(), in.width, in.height,
                                           static_cast<AVPixelFormat>(in.format), in.width, in.height, AV_PIX_FMT_BGR24,
                                           SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!m_converted || m_converted->width != in.width || m_converted->height != in.height)
        m_converted = AllocPicture({in.width, in.height}, AV_PIX_FMT_BGR24);
    if (!m_converter || !m_converted) return nullptr;
    const int lines =
        sws_scale(m_converter.get(), in.data, in.linesize, 0, in.height, m_converted->data, m_converted->linesize);
    return lines > 0 ? m_converted.get() : nullptr;
}

}  // namespace lumox::media
