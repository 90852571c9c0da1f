// Fills a rectangle with a run from one colour to another.
#pragma once

#include "platform/ui/bitmap.h"

namespace lumox::anim {

// Named for where the first colour lies. Any other value draws `FromCenter` with a thinner pen.
enum class GradientStyle {
    SecondColorOnly,
    FromTop,
    FromTopAndBottom,
    FromTopThird,
    Diagonal,
    FromTopLeft,
    FromTopRight,
    FromBottomLeft,
    FromBottomRight,
    FromLeft,
    FromLeftAndRight,
    FromCenter,
};

void FillGradient(CBitmap& bitmap, COLORREF first, COLORREF second, const Rect& rect, GradientStyle style);

}  // namespace lumox::anim
