/*
 * Opens inputs, decoders and picture buffers through FFmpeg and hands each back in an owning
 * pointer, null on failure. Half-built objects are freed on the early returns, because the owner
 * holds them from the moment they are allocated.
 */
#include "platform/media/libav.h"

#include <string>

namespace lumox::media {
namespace {

constexpr int64_t kMaxFramePixels = int64_t{4096} * 4096;

}  // namespace

void SilenceLibav() {
    av_log_set_level(AV_LOG_QUIET);
}

AvPtr<AVFormatContext> OpenInput(std::string_view path, const char* demuxer) {
    SilenceLibav();
    const std::string url = "file:" + std::string(path);
    AVDictionary* options = nullptr;
    AVFormatContext* input = nullptr;
    if (av_dict_set(&options, "protocol_whitelist", "file", 0) >= 0 &&
        av_dict_set(&options, "format_whitelist", demuxer, 0) >= 0)
        avformat_open_input(&input, url.c_str(), av_find_input_format(demuxer), &options);
    // Opening takes out the entries that it uses and leaves the rest, so the dictionary is freed
    // whether it succeeded or not. After a failure `input` is null.
    av_dict_free(&options);
    return AvPtr<AVFormatContext>(input);
}

AvPtr<AVCodecContext> OpenDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) return nullptr;
    AvPtr<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) return nullptr;
    // Multiplied in 64 bits: 4096 by 4096 just passes, 8192 by 2049 does not.
    if (int64_t{decoder->width} * decoder->height > kMaxFramePixels) return nullptr;
    // Holds for sizes that the stream itself declares later, too.
    decoder->max_pixels = kMaxFramePixels;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

AvPtr<AVFrame> AllocPicture(Size size, AVPixelFormat format) {
    AvPtr<AVFrame> picture(av_frame_alloc());
    if (!picture) return nullptr;
    picture->width = size.width;
    picture->height = size.height;
    picture->format = format;
    if (av_frame_get_buffer(picture.get(), 0) < 0) return nullptr;
    return picture;
}

}  // namespace lumox::media
