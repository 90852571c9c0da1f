// The mappings with straight edges: one quadrilateral, or the faces of a box.
#pragma once

#include "platform/base/dib.h"
#include "texturemap/quadwarp.h"

namespace lumox::warp {

// A face that fails does not keep the others from being drawn; the result is that of the first.
QuadResult MapQuadOrBox(DibView source, DibView destination, const QuadParams& params, QuadMapMode mode);

}  // namespace lumox::warp
