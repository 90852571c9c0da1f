// Maps a picture onto one quadrilateral with straight edges, line by line.
#pragma once

#include "platform/base/dib.h"
#include "texturemap/line_painter.h"
#include "texturemap/quad_shape.h"
#include "texturemap/quadwarp.h"

namespace lumox::warp {

QuadResult RasterizeQuad(DibView source, DibView destination, const Corners& corners, Sampling sampling);

}  // namespace lumox::warp
