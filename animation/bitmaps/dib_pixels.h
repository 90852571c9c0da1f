// Operations on the pixels of 24-bit DIBs.
#pragma once

#include "animation/mapper/cel_paste.h"
#include "platform/base/dib.h"

namespace lumox::anim {

// Grows the outline of what is not `keyColor` by a pixel. `markColor` is added to each inner pixel of the key colour
// whose eight neighbours, summed, reach `thresholds` in some channel.
void SpreadColourPass(DibView image, COLORREF thresholds, COLORREF keyColor, COLORREF markColor);
// The same, `passes` times over, for a figure on black.
void SpreadColour(DibView image, COLORREF markColor, int passes);

// `destination` is a 16-bit DIB of the same size.
void Convert24To555(DibView source, DibView destination);

// `origin` is where the source's bottom left pixel goes, with y growing upward.
inline void PasteDib24(DibView source, DibView destination, Point origin) {
    CopyFrameAt(source, destination, origin);
}

}  // namespace lumox::anim
