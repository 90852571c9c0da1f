/*
 * Draws a single effect in place, into either the frame or its mask. DrawEffect chooses by code:
 * flips and tone tables rewrite the picture, while transparency scales the mask and leaves the
 * picture alone. PixelsOfRow hands out a row without the padding that ends a DIB row, so the row
 * effects can step through it pixel by pixel.
 */
#include "standins/filter/effects.h"

#include <algorithm>
#include <span>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

constexpr size_t kPixelBytes = 3;

std::span<uint8_t> PixelsOfRow(DibView picture, int y) {
    return {picture.Row(y), picture.Width() * kPixelBytes};
}

void FlipHorizontally(DibView picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        const std::span<uint8_t> row = PixelsOfRow(picture, y);
        for (size_t left = 0, right = row.size() - kPixelBytes; left < right;
             left += kPixelBytes, right -= kPixelBytes) {
            // Whole pixels change places, so the byte order inside each one survives. In a row of
            // 5 pixels, offsets 0 and 12 swap, then 3 and 9, and the middle pixel at 6 stays.
            std::ranges::swap_ranges(row.subspan(left, kPixelBytes), row.subspan(right, kPixelBytes));
        }
    }
}

void FlipVertically(DibView picture) {
    for (int low = 0, high = picture.Height() - 1; low < high; ++low, --high) {
        std::ranges::swap_ranges(PixelsOfRow(picture, low), PixelsOfRow(picture, high));
    }
}

void Flip(const KeyframeRecord& settings, DibView picture) {
    enum : int16_t { kHorizontal, kVertical, kBoth };
    const int16_t orientation = settings.param9;
    // Both passes run for kBoth, which amounts to half a turn. An orientation outside the three
    // leaves the picture alone, yet DrawEffect still returns true.
    if (orientation == kHorizontal || orientation == kBoth) FlipHorizontally(picture);
    if (orientation == kVertical || orientation == kBoth) FlipVertically(picture);
}

// Each channel goes through its own table, and then through the one for all channels.
void AdjustTones(const KeyframeRecord& settings, DibView picture) {
    const ColorTables* tables = settings.colorTables;
    // Without a full set of tables the picture stays as it is, and the effect still counts as
    // drawn.
    if (!tables || !std::ranges::all_of(kColorTableSlots, [&](auto slot) { return tables->*slot != nullptr; })) return;
    // A 24-bit DIB stores blue first, so the tables are listed in reverse to let `i % kPixelBytes`
    // select them.
    const std::array blueGreenRed = {tables->table2, tables->table1, tables->table0};
    const Table256& all = *tables->table3;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::span<uint8_t> row = PixelsOfRow(picture, y);
        for (size_t i = 0; i < row.size(); ++i) row[i] = all[(*blueGreenRed[i % kPixelBytes])[row[i]]];
    }
}

bool MakeTransparent(const KeyframeRecord& settings, DibView mask) {
    constexpr int16_t kUniformStyle = 0;
    if (settings.param5 != kUniformStyle) return false;
    const int percentOpaque = std::clamp<int>(settings.param1, 0, 100);
    // Row(Height()) is the end of the last row, so one pass covers the whole mask. Scaling what is
    // already there lets several such effects multiply: 255 at 40 percent gives 102, and a further
    // 50 percent gives 51.
    std::transform(mask.Bits(), mask.Row(mask.Height()), mask.Bits(),
                   [=](int cover) { return static_cast<uint8_t>(MulDiv(cover, percentOpaque, 100)); });
    return true;
}

}  // namespace

bool DrawEffect(EffectCode code, const KeyframeRecord& settings, DibView picture, DibView mask) {
    switch (code) {
        case EffectCode::Flip: Flip(settings, picture); return true;
        case EffectCode::ToneAdjustment: AdjustTones(settings, picture); return true;
        case EffectCode::Transparency: return MakeTransparent(settings, mask);
        default: return false;
    }
}

}  // namespace lumox
