// A screen with cubic edges, and the shapes that it can be given.
#pragma once

#include <array>

#include "motionpath/model/bezier.h"
#include "motionpath/model/screen.h"
#include "rendershell/records/quad_params.h"

namespace lumox::anim {

using Patch = std::array<QuadEdge, QuadParams::kEdgeCount>;

// The corners in the order in which the texture mapper takes them.
inline constexpr std::array<size_t, 4> kMappedCorners{kLowerLeft, kLowerRight, kUpperRight, kUpperLeft};

// The control point of an edge lies against its vector, and that is where the handle shows.
constexpr Point HandleOf(const CQuadCorner& corner, Point vector) {
    return corner.position - vector;
}

Patch PatchOf(const Screen& screen);
Bezier EdgeCurve(const QuadEdge& from, const QuadEdge& to);
// The steps in which to draw edges 0 and 2 (x) and edges 1 and 3 (y). The texture mapper has its own estimate.
Point EstimatePatchGrid(const Patch& patch);

enum class ScreenShape { Rectangle, Circle, Ellipse };
// Fits the shape into the bounding box of the corners.
void ApplyShape(Screen& screen, ScreenShape shape);

}  // namespace lumox::anim
