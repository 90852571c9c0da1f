/*
 * Resamples in two passes: the source rows are brought to the new width in an intermediate image,
 * then the columns of that image to the new height in the destination. ResampleLines serves both,
 * because Rows and Columns differ just in which stride leads along a line and which to the next
 * line.
 */
#include "imaging/zoom_image.h"

#include <algorithm>
#include <new>

#include "imaging/contributors.h"
#include "imaging/line_bundle.h"

namespace lumox {
namespace {

// The rows or columns of an image, from the pixel at `start` on.
PixelLines Rows(CDibBuffer image, Point start = {}) {
    return {image.GetBits() + image.PixelOffset(start), sizeof(Rgb3), image.GetStride()};
}
PixelLines Columns(CDibBuffer image, Point start = {}) {
    return {image.GetBits() + image.PixelOffset(start), image.GetStride(), sizeof(Rgb3)};
}

// Allocates all that it needs before it writes.
void ResampleLines(const PixelLines& destination, int length, const PixelLines& source, int sourceLength, int lineCount,
                   ZoomFilter kind) {
    ContributorTable table;
    BuildContributors(table, length, sourceLength, kind);
    LineBundle bundle(table, sourceLength);
    for (int line = 0; line < lineCount; line += LineBundle::kLines)
        bundle.Resample(source.From(line), destination.From(line), std::min(lineCount - line, LineBundle::kLines));
}

}  // namespace

DibResult ZoomImage(CDibBuffer destination, CDibBuffer source, DibRect rect, DibRect sourceRect, ZoomFilter kind) try {
    for (const DibResult state : {destination.ReadHeader(), source.ReadHeader()})
        if (state != DibResult::Ok) return state;
    NormalizeRect(rect, destination.GetLastPixel());
    NormalizeRect(sourceRect, source.GetLastPixel());
    const Size to = rect.GetSize();
    const Size from = sourceRect.GetSize();

    // Scaling 100 x 50 pixels to 40 x 80 takes an intermediate image of 40 x 50. The block is
    // declared before the buffer that uses its holder, and so outlives it.
    GlobalBlock block;
    CDibBuffer between(block.Holder());
    if (const DibResult created = between.Create24(to.width, from.height); created != DibResult::Ok) return created;
    // The corner x2, y2 is the low one of a normalised rectangle, so both passes count upward from
    // it.
    ResampleLines(Rows(between), to.width, Rows(source, {sourceRect.x2, sourceRect.y2}), from.width, from.height, kind);
    // The destination is first written here, when the source has been read to the end, so both may
    // be the same image. Memory can still run out in this pass, but before its first write.
    ResampleLines(Columns(destination, {rect.x2, rect.y2}), to.height, Columns(between), from.height, to.width, kind);
    return DibResult::Ok;
} catch (const std::bad_alloc&) {
    return DibResult::OutOfMemory;
}

}  // namespace lumox
