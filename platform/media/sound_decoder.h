// Decodes the sound of an AVI or wave file, however it is compressed, through libavcodec.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/media/libav.h"
#include "platform/media/sound_source.h"

namespace lumox::media {

// The sound keeps its rate. More than two channels are mixed down to two.
class SoundDecoder final : public SoundSource {
public:
    // `originMs` is the time stamp at which the clip starts. Null when the stream cannot be decoded.
    static std::unique_ptr<SoundDecoder> Open(AvPtr<AVFormatContext> input, int streamNumber, int64_t originMs);

    SoundFormat Format() const override { return m_format; }
    void Seek(int64_t sample) override;
    void Read(std::span<int16_t> values) override;

private:
    SoundDecoder() = default;

    bool NextBlock();
    bool SendPacket();
    int64_t StartOf(const AVFrame& frame) const;
    bool Convert(AVFrame& frame);

    AvPtr<AVFormatContext> m_input;
    AVStream* m_stream = nullptr;
    AvPtr<AVCodecContext> m_codec;
    AvPtr<SwrContext> m_converter{swr_alloc()};
    AvPtr<AVPacket> m_packet{av_packet_alloc()};
    AvPtr<AVFrame> m_decoded{av_frame_alloc()};
    SoundFormat m_format;

    // These count samples, as the stream's time stamps do: not from the clip's start.
    int64_t m_origin = 0;
    int64_t m_position = 0;
    std::optional<int64_t> m_blockStart;  // unknown after a seek
    AvPtr<AVFrame> m_block{av_frame_alloc()};
};

}  // namespace lumox::media
