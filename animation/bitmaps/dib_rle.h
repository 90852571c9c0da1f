// Run-length coded DIBs. `DibView` finds their header and colour table, but their pixels must be expanded first.
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/dib.h"

namespace lumox::anim {

// The values of `biCompression`.
enum class Compression : uint32_t { None, Rle8, Rle4 };

constexpr bool SuitsDepth(Compression compression, int bitCount) {
    return compression == Compression::None || (compression == Compression::Rle8 && bitCount == 8) ||
           (compression == Compression::Rle4 && bitCount == 4);
}

// These give an empty block when memory is short.

// A header with its colour table, and the image bytes that it announces.
GlobalBlock JoinDib(std::span<const uint8_t> headerAndColors, std::span<const uint8_t> image);
// Of a plain DIB of 4 or 8 bits a pixel.
GlobalBlock CompressDib(DibView plain);
// A plain copy of any DIB. Pixels that the code leaves out get the first colour.
GlobalBlock ExpandDib(DibView dib);

// In a plain DIB of 1, 4 or 8 bits a pixel.
void SetColorIndex(DibView dib, Point at, unsigned index);

}  // namespace lumox::anim
