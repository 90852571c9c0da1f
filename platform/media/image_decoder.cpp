#include "platform/media/image_decoder.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include <fcntl.h>
#include <magick/api.h>
#include <unistd.h>

#include "platform/base/byte_reader.h"
#include "platform/base/dib.h"
#include "platform/base/file.h"
#include "platform/media/dib_conversion.h"

namespace lumox::media {
namespace {

using namespace std::string_view_literals;
using Bytes = std::span<const uint8_t>;

constexpr size_t kMaxFileBytes = size_t{256} << 20;
constexpr int64_t kMaxPixels = int64_t{8192} * 6144;
constexpr int64_t kMaxWorkingBytes = int64_t{768} << 20;

struct ImageFormat {
    const char* coder;
    std::string_view signature;  // empty when only the extension tells
    std::string_view extension;
};

// EPS is missing because it takes an interpreter, which is another program.
constexpr ImageFormat kFormats[] = {
    {"BMP", "BM", ".bmp"},       {"DIB", "", ".dib"},
    {"GIF", "GIF8", ".gif"},     {"JPEG", "\xFF\xD8\xFF", ".jpg"},
    {"TIFF", "II*\0"sv, ".tif"}, {"TIFF", "MM\0*"sv, ".tiff"},
    {"PCX", "", ".pcx"},         {"DCX", "", ".dcx"},
    {"TGA", "", ".tga"},         {"PCD", "", ".pcd"},
    {"PICT", "", ".pct"},        {"WPG", "", ".wpg"},
    {"WMF", "", ".wmf"},
};

// The signature comes first: a .dib file, for one, is more often than not a BMP file.
const char* CoderFor(std::string_view path, Bytes bytes) {
    for (const ImageFormat& format : kFormats)
        if (!format.signature.empty() && ByteReader(bytes).Text(format.signature.size()) == format.signature)
            return format.coder;
    for (const ImageFormat& format : kFormats)
        if (HasExtension(path, format.extension)) return format.coder;
    return nullptr;
}

// The bits a pixel that the file declares, which GraphicsMagick does not pass on; 0 when not known.
int DeclaredBitCount(std::string_view coder, Bytes bytes) {
    constexpr size_t kBmpFileHeaderSize = 14;
    constexpr size_t kTgaDepthOffset = 16;
    ByteReader header(bytes);
    if (coder == "TGA") {
        header.Skip(kTgaDepthOffset);
        return header.U8();
    }
    if (coder != "BMP" && coder != "DIB") return 0;
    if (coder == "BMP") header.Skip(kBmpFileHeaderSize);
    if (header.U32() < sizeof(BITMAPINFOHEADER)) return 0;
    header.Skip(offsetof(BITMAPINFOHEADER, biBitCount) - sizeof(uint32_t));
    const int bitCount = header.U16();
    const bool hasOwnBitFields = bitCount == 16 && header.U32() != 0;
    return hasOwnBitFields ? 0 : bitCount;
}

// Some formats can embed others, for which GraphicsMagick would start a program or fetch an address.
MagickPassFail AllowFilesOnly(const ConfirmAccessMode mode, const char* path, ExceptionInfo* exception) {
    if (mode == FileReadConfirmAccessMode || mode == FileWriteConfirmAccessMode) return MagickPass;
    ThrowException(exception, DelegateError, "Access refused", path);
    return MagickFail;
}

bool StartMagick() {
    if (InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, nullptr) == MagickFail) return false;
    MagickSetConfirmAccessHandler(AllowFilesOnly);
    SetWarningHandler(nullptr);
    SetErrorHandler(nullptr);
    SetMagickResourceLimit(WidthResource, kMaxDibExtent);
    SetMagickResourceLimit(HeightResource, kMaxDibExtent);
    SetMagickResourceLimit(PixelsResource, kMaxPixels);
    SetMagickResourceLimit(MemoryResource, kMaxWorkingBytes);
    SetMagickResourceLimit(MapResource, 0);
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(ThreadsResource, 1);
    return true;
}

struct MagickDeleter {
    void operator()(Image* image) const { DestroyImageList(image); }
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
using ImagePtr = std::unique_ptr<Image, MagickDeleter>;

// Discards what is written to a standard stream while it lives.
class MutedStream {
public:
    explicit MutedStream(std::FILE* stream) : m_stream(stream), m_original(dup(fileno(stream))) {
        if (m_original >= 0) RedirectTo(open("/dev/null", O_WRONLY | O_CLOEXEC));
    }
    MutedStream(const MutedStream&) = delete;
    MutedStream& operator=(const MutedStream&) = delete;
    ~MutedStream() { RedirectTo(m_original); }

private:
    void RedirectTo(int descriptor) const {
        if (descriptor < 0) return;
        std::fflush(m_stream);
        dup2(descriptor, fileno(m_stream));
        close(descriptor);
    }

    std::FILE* m_stream;
    int m_original;
};

// A JPEG file that is cut short draws only a warning, and comes back with its lower part grey.
bool IsFailure(const ExceptionInfo& exception) {
    return exception.severity >= ErrorException ||
           (exception.reason && std::string_view(exception.reason).find("remature end") != std::string_view::npos);
}

ImagePtr ReadFirstImage(const char* coder, Bytes bytes) {
    const std::unique_ptr<ImageInfo, MagickDeleter> info(CloneImageInfo(nullptr));
    // Without the prefix in the name, GraphicsMagick would still choose a coder by the contents.
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    std::snprintf(info->magick, sizeof info->magick, "%s", coder);
    // To the Photo CD coder the range is a choice of resolution, and its default is the one we want.
    if (coder != "PCD"sv) info->subrange = 1;

    // The library behind the WMF coder prints its complaints, and cannot be told not to.
    std::optional<std::pair<MutedStream, MutedStream>> muted;
    if (coder == "WMF"sv) muted.emplace(stdout, stderr);

    ExceptionInfo exception;
    GetExceptionInfo(&exception);
    ImagePtr image(BlobToImage(info.get(), bytes.data(), bytes.size(), &exception));
    if (image && (IsFailure(exception) || IsFailure(image->exception))) image.reset();
    DestroyExceptionInfo(&exception);
    if (!image) return nullptr;

    const bool isRgb = IsRGBCompatibleColorspace(image->colorspace);
    if (!isRgb && !TransformColorspace(image.get(), RGBColorspace)) return nullptr;
    return image;
}

int BitCountFor(const Image& image, int declaredBitCount) {
    if (image.storage_class != PseudoClass || image.colors > 256 || declaredBitCount > 8) return 24;
    if (image.colors > 16 || declaredBitCount > 4) return 8;
    return image.colors > 2 || declaredBitCount > 1 ? 4 : 1;
}

RGBQUAD ColorOf(const PixelPacket& pixel) {
    return {ScaleQuantumToChar(pixel.blue), ScaleQuantumToChar(pixel.green), ScaleQuantumToChar(pixel.red)};
}

// RGB555 widens with zeros, as in a movie, so that a colour is the same from either kind of file.
RGBQUAD ColorOf555(const PixelPacket& pixel) {
    const auto topBits = [](Quantum value) { return static_cast<uint8_t>(value >> (QuantumDepth - 5) << 3); };
    return {topBits(pixel.blue), topBits(pixel.green), topBits(pixel.red)};
}

void StoreColors(std::span<const PixelPacket> pixels, bool isRgb555, uint8_t* row) {
    for (const PixelPacket& pixel : pixels) {
        const RGBQUAD color = isRgb555 ? ColorOf555(pixel) : ColorOf(pixel);
        *row++ = color.rgbBlue;
        *row++ = color.rgbGreen;
        *row++ = color.rgbRed;
    }
}

GlobalBlock ToDib(Image& image, int declaredBitCount) {
    const int bitCount = BitCountFor(image, declaredBitCount);
    GlobalBlock block = AllocDib({static_cast<int>(image.columns), static_cast<int>(image.rows)}, bitCount);
    if (!block) return {};
    const DibView dib = block;
    if (bitCount <= 8) std::transform(image.colormap, image.colormap + image.colors, dib.Palette().begin(), ColorOf);

    for (int y = 0; y < dib.Height(); ++y) {
        const PixelPacket* pixels = AcquireImagePixels(&image, 0, y, image.columns, 1, &image.exception);
        if (!pixels) return {};
        uint8_t* row = dib.Row(dib.Height() - 1 - y);
        if (bitCount == 24) {
            StoreColors({pixels, image.columns}, declaredBitCount == 16, row);
            continue;
        }
        const IndexPacket* indexes = AccessImmutableIndexes(&image);
        if (!indexes) return {};
        for (int x = 0; x < dib.Width(); ++x) PutIndex(row, x, bitCount, indexes[x]);
    }
    return block;
}

}  // namespace

GlobalBlock DecodeImageFile(std::string_view path) {
    const auto bytes = ReadFile(path, kMaxFileBytes);
    if (!bytes || bytes->empty()) return {};
    const char* coder = CoderFor(path, *bytes);
    if (!coder) return {};

    static const bool started = StartMagick();
    const ImagePtr image = started ? ReadFirstImage(coder, *bytes) : nullptr;
    return image ? ToDib(*image, DeclaredBitCount(coder, *bytes)) : GlobalBlock();
}

}  // namespace lumox::media
