// Logical palettes, and the colour tables of DIBs.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/dib.h"

namespace lumox::anim {

inline constexpr std::array<COLORREF, 16> kStandardColors = {kBlack,
                                                             RGB(128, 0, 0),
                                                             RGB(0, 128, 0),
                                                             RGB(128, 128, 0),
                                                             RGB(0, 0, 128),
                                                             RGB(128, 0, 128),
                                                             RGB(0, 128, 128),
                                                             kLightGrey,
                                                             kGrey,
                                                             kRed,
                                                             kGreen,
                                                             kYellow,
                                                             kBlue,
                                                             kMagenta,
                                                             kCyan,
                                                             kWhite};

// A colour table holds colours, or in the same room 16-bit indices into a palette.
enum class ColorUsage { Colors, PaletteIndices };

// How to take a DIB's colour table.
struct DibColors {
    std::span<const COLORREF> palette = kStandardColors;
    ColorUsage usage = ColorUsage::Colors;
};

// Empty for a DIB without a colour table.
std::vector<COLORREF> CreateDibPalette(DibView dib);

// Fills the colour table with the palette's first colours, or with the indices 0, 1, 2 and so on.
void SetDibColorUsage(DibView dib, const DibColors& colors);
// Replaces a table of indices by the colours that they stand for; one beyond the palette is black.
void ResolvePaletteIndices(DibView dib, std::span<const COLORREF> palette);

// All pixels are 0. The table is black and white for 1 bit, and otherwise starts with the standard colours.
// Empty when memory is short.
GlobalBlock CreateEmptyDib(int bitCount, Size size);

}  // namespace lumox::anim
