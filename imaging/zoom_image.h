// The filtered resampler.
#pragma once

#include "imaging/dib_buffer.h"

namespace lumox {

// Scales a rectangle of `source` into a rectangle of `destination`; both are normalised first. No other pixel
// changes, and after a failure none has.
DibResult ZoomImage(CDibBuffer destination, CDibBuffer source, DibRect rect, DibRect sourceRect, ZoomFilter kind);

}  // namespace lumox
