// Draws a screen as lines.
#pragma once

#include "animation/screen/screen_pose.h"
#include "platform/ui/dc.h"

namespace lumox::anim {

// Half the side of the square that marks a corner or a handle, and by which it is picked.
inline constexpr int kGripHalfSide = 2;

// The edges alone, in magenta. The front face of a box is green.
void DrawScreenOutline(CDC& dc, const ScreenPose& pose, EdgeMode mode);
// A node's screen, with what there is to drag.
void DrawScreenQuad(CDC& dc, const CPathNode& node, EdgeMode mode);

}  // namespace lumox::anim
