/*
 * Converts between packed DIBs and screen-format bitmaps, and draws DIBs and key-coloured bitmaps.
 * To make a DIB, it fills the colour table first, matches the pixels to it, and only then turns
 * the table into indices or compresses the image. In the other direction PlainDib makes an
 * expanded copy with real colours, which BitmapFromDib and StretchDibBlt hand to a device context,
 * so the caller's DIB keeps its own table and pixels.
 */
#include "animation/bitmaps/dib_bitmap.h"

#include <algorithm>
#include <array>

#include "imaging/dib_buffer.h"

namespace lumox::anim {
namespace {

// Picks the entry with the smallest squared distance, and the first one on a tie. For RGB(100, 0,
// 0), black is 10000 away and RGB(128, 0, 0) only 784, so the latter wins.
unsigned NearestColorIndex(std::span<const COLORREF> palette, COLORREF color) {
    const auto distance = [color](COLORREF entry) {
        const int red = GetRValue(entry) - GetRValue(color);
        const int green = GetGValue(entry) - GetGValue(color);
        const int blue = GetBValue(entry) - GetBValue(color);
        return red * red + green * green + blue * blue;
    };
    return static_cast<unsigned>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

// RGB555, low byte first, or blue, green, red and a zero byte.
void StoreDeepPixels(std::span<const COLORREF> row, uint8_t* out, int bitCount) {
    for (const COLORREF color : row) {
        if (bitCount == 16) {
            // Red lands in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. RGB(255, 128, 8)
            // gives 0x7C00 | 0x200 | 1 = 0x7E01, stored as 01 7E.
            const int word = (GetRValue(color) & 0xF8) << 7 | (GetGValue(color) & 0xF8) << 2 | GetBValue(color) >> 3;
            out = std::ranges::copy(std::array{static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)}, out).out;
        } else {
            out = std::ranges::copy(std::array{GetBValue(color), GetGValue(color), GetRValue(color), uint8_t{0}}, out)
                      .out;
        }
    }
}

// The table must hold colours at this point, not indices, because pixels are matched against it.
// The row order is reversed: in a DIB of height 3, row 0 comes from bitmap row 2.
void StorePixels(const CBitmap& bitmap, DibView dib) {
    const std::vector<COLORREF> table = CreateDibPalette(dib);
    for (int y = 0; y < dib.Height(); ++y) {
        const auto row = bitmap.Row(dib.Height() - 1 - y);
        if (dib.BitCount() == 16 || dib.BitCount() == 32)
            StoreDeepPixels(row, dib.Row(y), dib.BitCount());
        else if (table.empty())
            std::ranges::transform(row, PixelRow(dib, y).begin(), Rgb3FromColorref);
        else
            for (int x = 0; x < dib.Width(); ++x) SetColorIndex(dib, {x, y}, NearestColorIndex(table, row[x]));
    }
}

// A copy that a device context can draw.
GlobalBlock PlainDib(HGLOBAL dib, const DibColors& colors) {
    GlobalBlock plain = dib ? ExpandDib(DibView(GlobalLock(dib))) : GlobalBlock();
    if (plain && colors.usage == ColorUsage::PaletteIndices) ResolvePaletteIndices(plain, colors.palette);
    return plain;
}

}  // namespace

GlobalBlock DibFromBitmap(const CBitmap& bitmap, Compression compression, int bitCount, const DibColors& colors) {
    constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    const int depth = bitCount == 0 ? CBitmap::kPlanes * CBitmap::kBitsPixel : bitCount;
    if (std::ranges::count(kDepths, depth) == 0 || !SuitsDepth(compression, depth)) return {};
    GlobalBlock dib = depth == 1 ? CreateEmptyDib(depth, bitmap.GetSize()) : AllocDib(bitmap.GetSize(), depth);
    if (!dib) return {};
    // A 1-bit DIB keeps its black and white table unless indices are asked for; then the caller's
    // palette decides the match.
    if (depth > 1 || colors.usage == ColorUsage::PaletteIndices) SetDibColorUsage(dib, {colors.palette});
    StorePixels(bitmap, dib);
    // Has to come after StorePixels, because the indices overwrite the colours that it reads.
    if (colors.usage == ColorUsage::PaletteIndices) SetDibColorUsage(dib, colors);
    return compression == Compression::None ? std::move(dib) : CompressDib(dib);
}

std::optional<CBitmap> BitmapFromDib(HGLOBAL dib, const DibColors& colors) {
    const GlobalBlock plain = PlainDib(dib, colors);
    if (!plain) return std::nullopt;
    CBitmap bitmap(DibView(plain).GetSize());
    CDC(bitmap).DrawDib(bitmap.Bounds(), plain);
    return bitmap;
}

bool StretchDibBlt(CDC& dc, Point to, Size size, HGLOBAL dib, Point from, Size sourceSize, RasterOp rop,
                   const DibColors& colors) {
    if (!dib) {
        dc.PatBlt(Rect::At(to, size), rop);
        return true;
    }
    const GlobalBlock plain = PlainDib(dib, colors);
    if (!plain) return false;
    const DibView picture(plain);
    if (sourceSize == kWholeDib) sourceSize = picture.GetSize();
    // The source size must be final before this: factors {-2, -3} with a 10 by 4 source give 20 by
    // 12.
    if (size.width < 0 && size.height < 0) size = {-size.width * sourceSize.width, -size.height * sourceSize.height};

    // Turns the upward count into one from the top. With a height of 100, from.y 10 and 20 source
    // rows, the top is 70.
    const Rect source = Rect::At({from.x, picture.Height() - from.y - sourceSize.height}, sourceSize);
    const Rect destination = Rect::At(to, size);
    if (destination.IsEmpty() || source.Intersected(Rect::At({}, picture.GetSize())).IsEmpty()) return false;
    dc.DrawDib(destination, picture, source, rop);
    return true;
}

void DrawTransparentBitmap(CBitmap& source, CBitmap& destination, COLORREF keyColor, Point at) {
    for (int y = 0; y < source.GetSize().height; ++y) {
        for (int x = 0; x < source.GetSize().width; ++x) {
            COLORREF& pixel = source.Row(y)[x];
            // Key pixels turn black even where they lie outside the destination. With a key other
            // than black, a second call on the same source would copy them as black.
            if (pixel == keyColor)
                pixel = kBlack;
            else if (destination.Bounds().Contains(at + Point{x, y}))
                destination.Row(at.y + y)[at.x + x] = pixel;
        }
    }
}

}  // namespace lumox::anim
