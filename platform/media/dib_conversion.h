// Changes of a DIB's depth and size. Each gives a new DIB, or an empty block when that cannot be allocated.
#pragma once

#include "platform/base/dib.h"

namespace lumox::media {

// From 1, 4, 8, 16 (RGB555) or 32 bits a pixel.
GlobalBlock ConvertTo24(DibView source);

// Keeps the depth and the palette.
GlobalBlock ScaleNearest(DibView source, Size size);
// For 24 bits a pixel only.
GlobalBlock ScaleSmooth(DibView source, Size size);

// Stores a palette index in a row of 1, 4 or 8 bits a pixel that started out as zeros.
inline void PutIndex(uint8_t* row, int x, int bitCount, unsigned index) {
    const int firstBit = x * bitCount;
    row[firstBit / 8] |= static_cast<uint8_t>(index << (8 - bitCount - firstBit % 8));
}

}  // namespace lumox::media
