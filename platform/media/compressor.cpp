/*
 * Offers those encoders of a fixed table that the linked libavcodec has, each behind the
 * `VideoCompressor` interface. Finding one by its code searches the same list, so an override
 * governs both. Asking for an output format opens an encoder on trial and lets it go again.
 */
#include "platform/media/compressor.h"

#include <utility>

#include "platform/media/avi_info.h"
#include "platform/media/libav.h"

namespace lumox {
namespace {

struct AviEncoder {
    const char* name;  // libavcodec's
    // Written to the stream's `biCompression`, and the code that `OpenCompressor` matches.
    uint32_t handler;
    const char* description;
    AVPixelFormat trueColorFormat;  // what 24-bit frames are converted to on their way in
    uint16_t trueColorDepth;        // and the depth that the stream then declares
};

// Named one by one, since most of libavcodec's encoders need special hardware or make streams that AVI cannot hold.
constexpr AviEncoder kAviEncoders[] = {
    {"cinepak", FourCC("cvid"), "Cinepak", AV_PIX_FMT_RGB24, 24},
    {"msvideo1", FourCC("MSVC"), "Video 1", AV_PIX_FMT_RGB555LE, 16},
    {"mjpeg", FourCC("MJPG"), "Motion JPEG", AV_PIX_FMT_YUVJ422P, 24},
    {"mpeg4", FourCC("FMP4"), "MPEG-4", AV_PIX_FMT_YUV420P, 24},
    {"huffyuv", FourCC("HFYU"), "HuffYUV (lossless)", AV_PIX_FMT_RGB24, 24},
    {"png", FourCC("MPNG"), "Motion PNG (lossless)", AV_PIX_FMT_RGB24, 24},
    {"zmbv", FourCC("ZMBV"), "Zip Motion Blocks (lossless)", AV_PIX_FMT_RGB555LE, 16},
};

constexpr int kLossyQuality = 7500;
constexpr int kFullQuality = 10000;
constexpr int kFramesPerSecond = 15;  // an encoder wants some rate before it opens; a key frame comes once a second

// Both references are to static data, the table above and libavcodec's own codec descriptions, so
// a compressor may outlive the list that it came in.
class LibavCompressor : public VideoCompressor {
public:
    LibavCompressor(const AviEncoder& encoder, const AVCodec& codec) : m_encoder(encoder), m_codec(codec) {}

    CompressorInfo Info() const override {
        const int properties = avcodec_descriptor_get(m_codec.id)->props;
        const bool lossy = (properties & AV_CODEC_PROP_LOSSY) != 0;
        // Every PNG picture stands alone, though its descriptor does not say so.
        const bool temporal = (properties & AV_CODEC_PROP_INTRA_ONLY) == 0 && m_codec.id != AV_CODEC_ID_PNG;
        return {.handler = m_encoder.handler,
                .description = m_encoder.description,
                .hasQuality = lossy,
                .temporal = temporal,
                .defaultQuality = lossy ? kLossyQuality : kFullQuality,
                .defaultKeyFrameRate = temporal ? kFramesPerSecond : 1};
    }

    // An 8-bit input is tried with its palette as it is, so an encoder without palette support
    // refuses it when opened. A 24-bit input is tried in the table's format. Any other depth is
    // turned down before an encoder is opened.
    std::optional<VideoFormat> OutputFormat(const VideoFormat& input) const override {
        const bool indexed = input.header.biBitCount == 8;
        if (!indexed && input.header.biBitCount != 24) return std::nullopt;
        const auto encoder = Open(input.header, indexed ? AV_PIX_FMT_PAL8 : m_encoder.trueColorFormat);
        if (!encoder) return std::nullopt;

        VideoFormat output = input;
        output.header.biCompression = m_encoder.handler;
        // 24-bit input to Video 1 is declared as 16 here, while indexed input stays at 8 and keeps
        // its palette.
        if (!indexed) output.header.biBitCount = m_encoder.trueColorDepth;
        // The encoder sets its extradata up while it opens, so the size can be read only after
        // `Open`.
        output.privateBytes = encoder->extradata_size;
        return output;
    }

private:
    // Only opening an encoder tells which sizes it takes.
    media::AvPtr<AVCodecContext> Open(const BITMAPINFOHEADER& frame, AVPixelFormat format) const {
        media::SilenceLibav();
        media::AvPtr<AVCodecContext> encoder(avcodec_alloc_context3(&m_codec));
        if (!encoder) return nullptr;
        encoder->width = frame.biWidth;
        encoder->height = frame.biHeight;
        encoder->pix_fmt = format;
        encoder->time_base = {1, kFramesPerSecond};
        if (avcodec_open2(encoder.get(), &m_codec, nullptr) < 0) return nullptr;
        return encoder;
    }

    const AviEncoder& m_encoder;
    const AVCodec& m_codec;
};

// The list of the innermost living override, or null when the real encoders count.
const CompressorList* currentOverride = nullptr;

}  // namespace

CompressorList InstalledCompressors() {
    if (currentOverride) return *currentOverride;
    CompressorList compressors;
    for (const AviEncoder& encoder : kAviEncoders) {
        // An encoder that this build of libavcodec lacks is left out; the others keep the table's
        // order.
        if (const AVCodec* codec = avcodec_find_encoder_by_name(encoder.name))
            compressors.push_back(std::make_shared<LibavCompressor>(encoder, *codec));
    }
    return compressors;
}

std::shared_ptr<VideoCompressor> OpenCompressor(uint32_t handler) {
    for (const auto& compressor : InstalledCompressors()) {
        // The list lives only for this call. The returned copy of the pointer keeps the compressor
        // alive after it.
        if (compressor->Info().handler == handler) return compressor;
    }
    return nullptr;
}

// `m_compressors` is declared before `m_outer`, so the list is complete before its address becomes
// the override. Overrides must end in the reverse order of their creation, or a pointer to a dead
// list is put back.
CompressorOverride::CompressorOverride(CompressorList compressors)
    : m_compressors(std::move(compressors)), m_outer(std::exchange(currentOverride, &m_compressors)) {}

CompressorOverride::~CompressorOverride() {
    currentOverride = m_outer;
}

}  // namespace lumox
