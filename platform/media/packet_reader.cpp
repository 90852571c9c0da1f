#include "platform/media/packet_reader.h"

#include <utility>

namespace lumox::media {
namespace {

// The time stamp that libavformat gives the first sample: the stream's start, unless that is more than an hour in.
int64_t OriginOf(const AVISTREAMINFO& info) {
    constexpr uint64_t kLatestStartSeconds = 3600;
    return uint64_t{info.dwStart} * info.dwScale > kLatestStartSeconds * info.dwRate ? 0 : info.dwStart;
}

}  // namespace

std::unique_ptr<PacketReader> PacketReader::Open(std::string_view path, int streamNumber, const AVISTREAMINFO& info) {
    std::unique_ptr<PacketReader> reader(new PacketReader);
    reader->m_input = OpenInput(path, "avi");
    AVFormatContext* input = reader->m_input.get();
    if (!input || !reader->m_packet || std::cmp_greater_equal(streamNumber, input->nb_streams)) return nullptr;

    // Packets are to stay the chunks that the file holds, and their time stamps plain counts.
    input->flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN;
    reader->m_stream = input->streams[streamNumber];
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (input->streams[i] != reader->m_stream) input->streams[i]->discard = AVDISCARD_ALL;
    reader->m_origin = OriginOf(info);
    reader->m_hasIndex = avformat_index_get_entries_count(reader->m_stream) > 0;
    return reader;
}

const AVPacket* PacketReader::Peek() {
    while (!m_hasPacket) {
        av_packet_unref(m_packet.get());
        if (av_read_frame(m_input.get(), m_packet.get()) < 0) return nullptr;
        m_hasPacket = m_packet->stream_index == m_stream->index && m_packet->size > 0 && m_packet->dts >= 0;
    }
    return m_packet.get();
}

void PacketReader::Pop() {
    m_hasPacket = false;
}

int64_t PacketReader::KeyPosition(int64_t position) const {
    // Without the file's own index, libavformat takes every frame that it has passed for a key frame.
    if (!m_hasIndex) return 0;
    const AVIndexEntry* key =
        avformat_index_get_entry_from_timestamp(m_stream, m_origin + position, AVSEEK_FLAG_BACKWARD);
    return key ? key->timestamp - m_origin : 0;
}

bool PacketReader::Seek(int64_t position) {
    Pop();
    const int stream = m_stream->index;
    if (m_hasIndex && av_seek_frame(m_input.get(), stream, m_origin + position, AVSEEK_FLAG_BACKWARD) >= 0) return true;
    return av_seek_frame(m_input.get(), stream, m_origin, AVSEEK_FLAG_ANY) >= 0;
}

bool PacketReader::MoveTo(int64_t position) {
    const AVPacket* next = Peek();
    const bool isAhead = next && PositionOf(*next) <= position;
    // A packet has no more samples than bytes. Without an index, reading on is the only way forward anyway.
    return (isAhead && (!m_hasIndex || position - PositionOf(*next) <= next->size)) || Seek(position);
}

}  // namespace lumox::media
