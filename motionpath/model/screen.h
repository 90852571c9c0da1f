// The four-cornered screen that every node of a screen animation carries.
#pragma once

#include <array>
#include <cstddef>

#include "motionpath/model/path.h"

namespace lumox {

using Screen = decltype(CPathNode::corners);
using CornerStyles = std::array<VectorStyle, 4>;

enum : size_t { kUpperLeft, kLowerLeft, kLowerRight, kUpperRight };

// The corner at the other end of a corner's upright edge, and of its level edge.
constexpr size_t CornerAboveOrBelow(size_t corner) {
    return corner ^ 1;
}
constexpr size_t CornerBeside(size_t corner) {
    return kUpperRight - corner;
}

// Gives the node the small upright screen that new nodes have, with no rotation and no scaling.
void ResetScreen(CPathNode& node);
// Puts the corners on those of `bounds`. The edge vectors stay.
void PlaceCorners(Screen& screen, const Rect& bounds);
// Moves the node and its screen.
void MoveNode(CPathNode& node, Point by);
// Turns the screen about the node, to this rotation about z.
void TurnScreen(CPathNode& node, float radians);
// Scales the screen about the node. Returns the number of corners that stayed because they would have gone too far.
int ResizeScreen(CPathNode& node, int percent);
// Straightens those of the corner's two edges that are nearly upright or level.
void SnapCorner(Screen& screen, size_t corner);
// Ties the edge vectors of the corners whose style is `style`.
void TieCornerVectors(Screen& screen, const CornerStyles& styles, VectorStyle style);

// Ways to give a node that has just been inserted a screen between those of its neighbours.
// The mean of their corners and edge vectors, each as its own node sees them, turned by the mean rotation.
void BlendTurnedScreen(CPathNode& node);
// The mean of their corners as they lie, with the edge vectors of a new screen and no rotation.
void BlendUprightScreen(CPathNode& node);

}  // namespace lumox
