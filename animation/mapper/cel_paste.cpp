/*
 * Copies rows of 3-byte pixels from one frame to another, after cutting the source rectangle to
 * the destination. One shared loop does the cutting, and its callers supply what happens to a row,
 * so a source that lies partly or wholly outside needs no care from them.
 */
#include "animation/mapper/cel_paste.h"

#include <cstdlib>
#include <cstring>

namespace lumox::anim {
namespace {

// Calls `copyRow(from, to, byteCount)` for each row in which `source`, placed at `origin`, overlaps `destination`.
template <class CopyRow>
void ForEachOverlappingRow(DibView source, DibView destination, Point origin, CopyRow copyRow) {
    // For a source at x -4 the overlap starts at 0, and reading starts at source pixel 4.
    const Rect overlap = Rect::At(origin, source.GetSize()).Intersected(Rect::At({}, destination.GetSize()));
    if (overlap.IsEmpty()) return;
    const auto bytes = [](int pixels) { return static_cast<size_t>(pixels) * 3; };
    for (int y = overlap.top; y < overlap.bottom; ++y) {
        copyRow(source.Row(y - origin.y) + bytes(overlap.left - origin.x), destination.Row(y) + bytes(overlap.left),
                bytes(overlap.Width()));
    }
}

}  // namespace

void CopyFrameAt(DibView source, DibView destination, Point origin) {
    ForEachOverlappingRow(source, destination, origin,
                          [](const uint8_t* from, uint8_t* to, size_t count) { std::memmove(to, from, count); });
}

void PasteCelWithKeyColor(DibView cel, DibView frame, Point center, COLORREF keyColor, int tolerance) {
    const auto isKey = [=](const uint8_t* pixel) {
        // Pixels are stored as blue, green, red.
        return std::abs(pixel[0] - GetBValue(keyColor)) <= tolerance &&
               std::abs(pixel[1] - GetGValue(keyColor)) <= tolerance &&
               std::abs(pixel[2] - GetRValue(keyColor)) <= tolerance;
    };
    // Halves round down: a cel 5 pixels wide with its centre on 10 covers 8 to 12.
    const Point origin = center - Point{cel.Width() / 2, cel.Height() / 2};
    ForEachOverlappingRow(cel, frame, origin, [&](const uint8_t* from, uint8_t* to, size_t count) {
        for (size_t i = 0; i < count; i += 3)
            if (!isKey(from + i)) std::memcpy(to + i, from + i, 3);
    });
}

}  // namespace lumox::anim
