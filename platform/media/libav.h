// FFmpeg's headers, and owners for its objects. Only this folder's own files include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/base/geometry.h"

namespace lumox::media {

struct AvDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* converter) const { swr_free(&converter); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

// Failures reach the user through our own results, so FFmpeg is to print nothing.
void SilenceLibav();

// Opens a file with the named demuxer. Neither the path nor the contents can select another, or another protocol.
AvPtr<AVFormatContext> OpenInput(std::string_view path, const char* demuxer);
// Null when there is no decoder for the stream, or its pictures are absurdly large.
AvPtr<AVCodecContext> OpenDecoder(const AVStream& stream);

// A picture with the alignment and the spare bytes that libswscale expects. Null when memory is short.
AvPtr<AVFrame> AllocPicture(Size size, AVPixelFormat format);

// Line `y`, from the top, of a picture's first plane.
inline uint8_t* LineOf(const AVFrame& picture, int y) {
    return picture.data[0] + static_cast<ptrdiff_t>(y) * picture.linesize[0];
}

}  // namespace lumox::media
