// The packets of one stream of an AVI file, in order, through libavformat.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/media/avi_info.h"
#include "platform/media/libav.h"

namespace lumox::media {

// Positions are samples (for video, frames) from the start of the stream.
class PacketReader {
public:
    // Null when the file cannot be opened, or has no such stream.
    static std::unique_ptr<PacketReader> Open(std::string_view path, int streamNumber, const AVISTREAMINFO& info);

    const AVStream& Stream() const { return *m_stream; }
    int64_t PositionOf(const AVPacket& packet) const { return packet.dts - m_origin; }

    // The next packet, which stays the next until `Pop`. Null at the end of the file.
    const AVPacket* Peek();
    void Pop();

    // For video: the last position at or before `position` from which decoding can start.
    int64_t KeyPosition(int64_t position) const;
    // Goes to a packet from which decoding can start, at or before `position`.
    bool Seek(int64_t position);
    // For sound, where any packet is a start: seeks unless `position` lies just ahead.
    bool MoveTo(int64_t position);

private:
    PacketReader() = default;

    AvPtr<AVFormatContext> m_input;
    AVStream* m_stream = nullptr;
    AvPtr<AVPacket> m_packet{av_packet_alloc()};
    int64_t m_origin = 0;
    bool m_hasIndex = false;
    bool m_hasPacket = false;
};

}  // namespace lumox::media
