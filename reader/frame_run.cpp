#include "reader/frame_run.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/dib.h"
#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"
#include "platform/media/movie_file.h"
#include "platform/media/still_image.h"
#include "reader/file_kinds.h"

namespace lumox::reader {
namespace {

constexpr std::string_view kNoMemory = "Not enough memory!";
constexpr std::string_view kNoDecoder = "AVIStreamGetFrameOpen failed !";
constexpr std::string_view kNoFrame = "Fail to access the requested frame!";
constexpr std::string_view kNoImage = "Fail to create IMG handle!";

constexpr uint32_t kFullPalette = 256;

// Which frames a run takes, and what it makes of each.
struct RunPlan {
    int64_t first = 0;
    int32_t count = 0;
    int32_t step = 1;
    int64_t last = INT64_MAX;  // stands in for any later frame
    bool resize = false;
    BITMAPINFOHEADER header;  // of every frame in the block
};

bool Fail(std::string_view message) {
    ShowMessage(message);
    return false;
}

std::optional<MovieFile> OpenVideo(std::string_view path) {
    if (IsFlicPath(path)) return std::nullopt;
    auto movie = MovieFile::Open(path);
    if (movie && !movie->Video()) movie.reset();
    return movie;
}

bool HasUsualDepth(const BITMAPINFOHEADER& format) {
    return format.biBitCount == 8 || format.biBitCount == 16 || format.biBitCount == 24;
}

// A negative height only says that the rows are stored from the top down.
Size FrameSizeOf(const BITMAPINFOHEADER& format) {
    return {format.biWidth, Saturate<int>(std::abs(int64_t{format.biHeight}))};
}

// The header of decoded frames of that size. Nothing when no DIB can have the size.
std::optional<BITMAPINFOHEADER> DecodedHeader(const BITMAPINFOHEADER& format, Size size) {
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxDibExtent) return std::nullopt;
    return MakeDibHeader(size, format.biBitCount == 8 ? 8 : 24);
}

// Callers work out the distance between frames for themselves, so the number of colours is part of the interface: the
// stream's own at 8 bits, and a full palette, needed or not, for the unusual depths.
std::optional<BITMAPINFOHEADER> UnresizedHeader(MovieFile& movie, int64_t first) {
    const BITMAPINFOHEADER& format = movie.Video()->format;
    if (HasUsualDepth(format)) {
        auto header = DecodedHeader(format, FrameSizeOf(format));
        if (header && format.biClrUsed != 0) header->biClrUsed = std::min(header->biClrUsed, format.biClrUsed);
        return header;
    }
    const GlobalBlock frame = movie.ReadFrame(first);
    if (!frame) {
        ShowMessage(movie.OpenDecoder() ? kNoFrame : kNoDecoder);
        return std::nullopt;
    }
    auto header = DecodedHeader(DibView(frame).Header(), DibView(frame).GetSize());
    if (header) header->biClrUsed = kFullPalette;
    return header;
}

bool StoreFrame(MovieFile& movie, int64_t frame, const RunPlan& plan, DibView slot) {
    slot.Header() = plan.header;
    auto image = StillImage::Adopt(movie.ReadFrame(frame));
    if (!image) return Fail(kNoFrame);
    if (slot.BitCount() == 24 && !image->PromoteTo24()) return Fail(kNoMemory);
    if (plan.resize && !image->Resize(slot.GetSize())) return Fail(kNoImage);

    // A damaged file may decode to something other than its header promised.
    const DibView picture = image->Dib();
    if (picture.GetSize() != slot.GetSize() || picture.BitCount() != slot.BitCount()) return Fail(kNoFrame);
    std::copy_n(picture.Palette().begin(), std::min(picture.Palette().size(), slot.Palette().size()),
                slot.Palette().begin());
    std::memcpy(slot.Bits(), picture.Bits(), plan.header.biSizeImage);
    return true;
}

GlobalBlock ReadRun(MovieFile& movie, const RunPlan& plan) {
    const uint64_t slotSize = sizeof plan.header + plan.header.biClrUsed * sizeof(RGBQUAD) + plan.header.biSizeImage;
    GlobalBlock run = GlobalBlock::Allocate(slotSize * static_cast<uint64_t>(plan.count));
    if (!run || !movie.OpenDecoder()) {
        ShowMessage(run ? kNoDecoder : kNoMemory);
        return {};
    }
    for (int64_t i = 0; i < plan.count; ++i) {
        const int64_t frame = std::min(plan.first + i * plan.step, plan.last);
        if (!StoreFrame(movie, frame, plan, DibView(run.Data() + i * slotSize))) return {};
    }
    return run;
}

}  // namespace

GlobalBlock ReadFrameRun(std::string_view path, int32_t first, int32_t count) {
    auto movie = OpenVideo(path);
    if (!movie || count <= 0) return {};
    const auto header = UnresizedHeader(*movie, first);
    if (!header) return {};
    return ReadRun(*movie, {.first = first, .count = count, .header = *header});
}

GlobalBlock ReadSteppedFrameRun(std::string_view path, int32_t first, int32_t count, int32_t step,
                                std::optional<Size> newSize) {
    auto movie = OpenVideo(path);
    if (!movie || count <= 0 || !HasUsualDepth(movie->Video()->format)) return {};
    const VideoStream& video = *movie->Video();
    const auto header = DecodedHeader(video.format, newSize.value_or(FrameSizeOf(video.format)));
    if (!header) return {};
    return ReadRun(*movie, {.first = first,
                            .count = count,
                            .step = step,
                            .last = int64_t{video.info.dwLength} - 1,
                            .resize = newSize.has_value(),
                            .header = *header});
}

}  // namespace lumox::reader
