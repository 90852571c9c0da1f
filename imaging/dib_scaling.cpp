// CDibBuffer's resizing, and the scalers that use no filter.
#include "imaging/dib_buffer.h"
#include "imaging/nearest_stepper.h"
#include "imaging/zoom_image.h"

namespace lumox {
namespace {

// Both rectangles must be normalised. Their corners are inclusive, so the differences are the
// index of the last row, and scaling last row to last row makes the edges coincide: 3 rows taken
// from 5 give a ratio of 4 / 2 = 2 and read source rows 0, 2 and 4.
void StretchRect(DibView destination, const DibRect& rect, DibView source, const DibRect& sourceRect) {
    const int lastRow = rect.y1 - rect.y2;
    const int lastSourceRow = sourceRect.y1 - sourceRect.y2;
    // A single destination row would divide by zero; a ratio of 0 gives it the first source row.
    const float ratio = lastRow == 0 ? 0 : static_cast<float>(lastSourceRow) / static_cast<float>(lastRow);
    for (int row = 0; row <= lastRow; ++row) {
        const int sourceRow = RoundToInt(static_cast<float>(row) * ratio);
        StretchRowNearest(
            PixelRow(destination, rect.y2 + row).subspan(rect.x2, rect.GetSize().width),
            PixelRow(source, sourceRect.y2 + sourceRow).subspan(sourceRect.x2, sourceRect.GetSize().width));
    }
}

}  // namespace

void StretchRowNearest(std::span<Rgb3> destination, std::span<const Rgb3> source) {
    if (destination.size() < 2) return;
    NearestStepper column(destination.size(), source.size());
    for (Rgb3& pixel : destination) pixel = source[column.Next()];
}

// Here the ratio is of whole heights and the row is rounded down, so the last source row need not
// be reached: 3 rows taken from 5 read rows 0, 1 and 3.
void StretchNearest(DibView destination, DibView source) {
    const float ratio = static_cast<float>(source.Height()) / static_cast<float>(destination.Height());
    for (int y = 0; y < destination.Height(); ++y)
        StretchRowNearest(PixelRow(destination, y), PixelRow(source, static_cast<int>(static_cast<float>(y) * ratio)));
}

// A source without an image is no error here, unlike in ResizeLike: the result becomes a new image
// of the wanted size.
DibResult MatchSize(CDibBuffer& result, CDibBuffer source, Size size) {
    if (!source.GetHandle()) return result.Create24(size.width, size.height);
    if (const DibResult state = source.ReadHeader(); state != DibResult::Ok) return state;
    if (source.GetSize() == size) {
        result = source;
        return DibResult::Ok;
    }
    const DibResult created = result.Create24(size.width, size.height);
    if (created == DibResult::Ok) StretchNearest(result.Lock(), source.Lock());
    return created;
}

DibResult CDibBuffer::ResizeInto(ZoomFilter filter, Size size) {
    if (!GetHandle()) return Create24(size.width, size.height);
    if (const DibResult state = ReadHeader(); state != DibResult::Ok || GetSize() == size) return state;

    // The new picture is built in a block of its own and attached only when complete, so a failed
    // creation or scaling leaves this buffer's image in place.
    GlobalBlock block;
    CDibBuffer resized(block.Holder());
    DibResult result = resized.Create24(size.width, size.height);
    if (result != DibResult::Ok) return result;
    if (filter == ZoomFilter::None) {
        StretchNearest(resized.Lock(), Lock());
    } else {
        result = resized.CopyRectScaled(resized.GetRect(), *this, GetRect(), filter);
    }
    return result == DibResult::Ok ? Attach(block.Release()) : result;
}

DibResult CDibBuffer::ResizeLike(CDibBuffer other) {
    return other.GetHandle() ? ResizeInto(ZoomFilter::None, other.GetSize()) : DibResult::NoImage;
}

DibResult CDibBuffer::CopyRectScaled(DibRect rect, CDibBuffer source, DibRect sourceRect, ZoomFilter filter) {
    if (const DibResult state = ReadHeader(); state != DibResult::Ok) return state;
    if (!source.GetHandle()) return DibResult::NoImage;
    if (const DibResult state = source.ReadHeader(); state != DibResult::Ok) return state;
    if (filter != ZoomFilter::None) return ZoomImage(*this, source, rect, sourceRect, filter);

    // Each rectangle is clamped to its own image without trimming the other to match, so what is
    // left of the source is stretched over what is left of the destination.
    NormalizeRect(rect, GetLastPixel());
    NormalizeRect(sourceRect, source.GetLastPixel());
    // Tested after clamping, which can narrow a rectangle to one column. A height of one passes,
    // since StretchRect copes with it.
    if (rect.x1 == rect.x2 || sourceRect.x1 == sourceRect.x2) return DibResult::BadSize;
    StretchRect(Lock(), rect, source.Lock(), sourceRect);
    return DibResult::Ok;
}

DibResult CDibBuffer::CopyRectScaled(int left, int top, int right, int bottom, CDibBuffer source, int sourceLeft,
                                     int sourceTop, int sourceRight, int sourceBottom, ZoomFilter filter) {
    return CopyRectScaled(RectFromCoords(left, top, right, bottom), source,
                          RectFromCoords(sourceLeft, sourceTop, sourceRight, sourceBottom), filter);
}

}  // namespace lumox
