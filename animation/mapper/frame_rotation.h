// Turns a frame's content about a point, by the nearest pixel. y counts rows as they are stored.
#pragma once

#include "animation/mapper/quad_geometry.h"
#include "platform/base/dib.h"

namespace lumox::anim {

// Fills `quad` in `destination` with what lies between the corners `texture` in `source`. The corners run from x toward
// y. Both frames have the same size and 8 or 24 bits a pixel; their last row and column are never written.
// Returns the quadrilateral's largest y.
int FillTexturedQuad(const Quad& quad, const Quad& texture, DibView source, DibView destination);

// Draws `source`, turned about `center`, into a frame of the same size. False when the source is empty.
bool RotateFrame(double degrees, Point center, DibView source, DibView destination);

}  // namespace lumox::anim
