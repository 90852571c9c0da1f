/*
 * Fills and reads the colour tables of DIBs, either as colours or as 16-bit palette indices stored
 * in the same bytes. StoreColors does the writing of colours for the other functions, and the
 * header's own size tells where the index table begins.
 */
#include "animation/bitmaps/dib_palette.h"

#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

namespace lumox::anim {
namespace {

uint8_t* TableBytes(DibView dib) {
    return dib.Data() + dib.Header().biSize;
}

void StoreColors(DibView dib, std::span<const COLORREF> colors) {
    // Stops at the shortest of table, input and 256. Entries past that keep their value: 16
    // colours put into a 256-entry table leave entries 16 to 255 alone.
    const size_t count = std::min({dib.Palette().size(), colors.size(), size_t{256}});
    std::ranges::transform(colors.first(count), dib.Palette().begin(), [](COLORREF color) {
        return RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color)};
    });
}

}  // namespace

std::vector<COLORREF> CreateDibPalette(DibView dib) {
    std::vector<COLORREF> palette;
    for (const RGBQUAD& entry : dib.Palette()) palette.push_back(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue));
    return palette;
}

void SetDibColorUsage(DibView dib, const DibColors& colors) {
    if (colors.usage == ColorUsage::Colors) return StoreColors(dib, colors.palette);
    ByteWriter indices;
    // An index takes half the room of a colour, so 16 of them fill 32 of the table's 64 bytes and
    // the rest keeps its old content.
    for (size_t i = 0; i < dib.Palette().size(); ++i) indices.U16(static_cast<uint16_t>(i));
    std::ranges::copy(std::move(indices).Take(), TableBytes(dib));
}

void ResolvePaletteIndices(DibView dib, std::span<const COLORREF> palette) {
    ByteReader indices({TableBytes(dib), dib.Bits()});
    // All indices are read before any colour is written, because both share the same bytes:
    // storing colour 0 would overwrite indices 0 and 1.
    std::vector<COLORREF> colors(dib.Palette().size(), kBlack);
    for (COLORREF& color : colors)
        if (const size_t index = indices.U16(); index < palette.size()) color = palette[index];
    StoreColors(dib, colors);
}

GlobalBlock CreateEmptyDib(int bitCount, Size size) {
    static constexpr COLORREF kMonochrome[] = {kBlack, kWhite};
    GlobalBlock dib = AllocDib(size, bitCount);
    if (dib) StoreColors(dib, bitCount == 1 ? std::span<const COLORREF>(kMonochrome) : kStandardColors);
    return dib;
}

}  // namespace lumox::anim
