// Decodes the frames of an AVI file's video stream, in any order, through libavcodec.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/global_memory.h"
#include "platform/media/libav.h"
#include "platform/media/movie_headers.h"
#include "platform/media/packet_reader.h"

namespace lumox::media {

class VideoDecoder {
public:
    // Null when the stream cannot be decoded.
    static std::unique_ptr<VideoDecoder> Open(std::string_view path, const VideoStream& stream, bool cutShort);

    // What `MovieFile::ReadFrame` describes.
    GlobalBlock ReadFrame(int64_t frame);

private:
    VideoDecoder() = default;

    bool MoveTowards(int64_t frame);
    bool DecodeUpTo(int64_t frame);
    std::optional<int64_t> NextPosition();
    bool DecodeNext();
    bool SendPacket();
    GlobalBlock PictureAsDib();
    const AVFrame* ConvertedPicture();

    std::unique_ptr<PacketReader> m_packets;
    AvPtr<AVCodecContext> m_codec;
    bool m_cutShort = false;

    AvPtr<AVFrame> m_picture{av_frame_alloc()};
    AvPtr<AVFrame> m_incoming{av_frame_alloc()};
    std::optional<int64_t> m_position;  // of `m_picture`
    std::deque<int64_t> m_pending;      // the positions of the packets whose pictures the decoder still holds
    bool m_mustSeek = false;

    AvPtr<SwsContext> m_converter;
    AvPtr<AVFrame> m_converted;
};

}  // namespace lumox::media
