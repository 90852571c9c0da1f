// Maps a picture onto a Coons patch with four cubic edges. Each point of a grid over the patch takes one source pixel;
// nothing fills the holes that too coarse a grid leaves.
#pragma once

#include "platform/base/dib.h"
#include "texturemap/quadwarp.h"

namespace lumox::warp {

// A count of grid points, for both directions, that leaves no holes.
int EstimatePatchGrid(const QuadParams& params);

// Throws std::bad_alloc, before anything is drawn, when memory is short.
QuadResult MapPatch(DibView source, DibView destination, QuadParams& params);

}  // namespace lumox::warp
