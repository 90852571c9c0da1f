// How the screen stands at a node, or at a moment between two, and what the texture mapper makes of that.
#pragma once

#include <array>

#include "animation/screen/screen_settings.h"
#include "motionpath/model/bezier.h"

namespace lumox::anim {

struct ScreenPose {
    Screen corners;  // for straight and cubic edges
    // For the box.
    PointF position;
    Vector3 rotation;
    Vector3 scale;
    Point origin;  // the point of the editing space that `corners` and the box's vertices are relative to
};

ScreenPose PoseAt(const CPathNode& node);
// Relative to the output frame. The corners are blended as their own nodes see them, so a turning screen keeps its
// size.
ScreenPose PoseAt(const PathSample& moment);

// The vertices of a cube about the position, in perspective: its front face, then its back. y grows downward.
std::array<Point, 8> ProjectBox(const ScreenPose& pose);

// For a destination as large as the editing space.
QuadParams FillMappingRecord(const ScreenPose& pose, EdgeMode mode);

}  // namespace lumox::anim
