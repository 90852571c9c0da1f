// The two measuring pictures. All DIBs are 24-bit; `intensity` is 0 to 100.
#pragma once

#include "platform/base/dib.h"

namespace lumox::filter2 {

// Plots each pixel's chroma, Cb to the right and Cr up, with the outer circle at a chroma of 0.6. The large targets are
// where the six colours of 75% bars belong, the small ones those of 100% bars.
void DrawVectorscope(DibView picture, DibView source, int intensity);

// Plots each pixel's luma over its column. Black lies a twentieth of the height above the bottom edge and white as far
// below the top, with a line at every quarter.
void DrawWaveform(DibView picture, DibView source, int intensity);

}  // namespace lumox::filter2
