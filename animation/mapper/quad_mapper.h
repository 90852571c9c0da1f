// Warps a frame onto a quadrilateral. It is no projection, but one or two passes that each stretch along one axis.
#pragma once

#include "animation/mapper/trapezoid_pass.h"

namespace lumox::anim {

// Maps the whole of `source` onto `corners` in `destination`; see `QRV_QUADRILATERAL`. False, after a message and with
// nothing drawn, when there is no room for the work frames.
bool MapFrameToQuad(DibView source, DibView destination, const Quad& corners, Sampling sampling);

}  // namespace lumox::anim
