// Between packed DIBs and pictures in the screen's format.
#pragma once

#include <optional>

#include "animation/bitmaps/dib_palette.h"
#include "animation/bitmaps/dib_rle.h"
#include "platform/ui/dc.h"

namespace lumox::anim {

// At 1, 4, 8, 16, 24 or 32 bits a pixel; 0 stands for the bitmap's own depth. At 4 or 8 each pixel takes the nearest
// colour of the palette; at 16 each channel keeps its upper five bits.
// Empty for another depth, a compression that does not suit it, or when memory is short.
GlobalBlock DibFromBitmap(const CBitmap& bitmap, Compression compression = Compression::None, int bitCount = 0,
                          const DibColors& colors = {});
// Nothing for a null DIB, or when memory is short.
std::optional<CBitmap> BitmapFromDib(HGLOBAL dib, const DibColors& colors = {});

// As a source size: the whole DIB.
inline constexpr Size kWholeDib{-1, -1};

// Draws part of a DIB, whose rows `from` counts upward. A `size` that is negative both ways gives the factors by which
// to enlarge. A null DIB fills the destination with the brush. Tells whether anything was drawn.
bool StretchDibBlt(CDC& dc, Point to, Size size, HGLOBAL dib, Point from = {}, Size sourceSize = kWholeDib,
                   RasterOp rop = RasterOp::Copy, const DibColors& colors = {});

// Copies the pixels of `source` that are not `keyColor`, and blackens in `source` those that are.
void DrawTransparentBitmap(CBitmap& source, CBitmap& destination, COLORREF keyColor, Point at);

}  // namespace lumox::anim
