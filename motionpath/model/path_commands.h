// Changes to a whole path. Those that take the kind of path leave the corners and rotations of a cel path alone.
#pragma once

#include "motionpath/model/path.h"

namespace lumox {

void MovePath(CPathNode& first, Point by);

// These mirror the path about the middle of the editing space.
void FlipPathHorizontally(CPathNode& first, PathKind kind);
void FlipPathVertically(CPathNode& first, PathKind kind);
// The places are visited in the opposite order. Key times and styles stay with their nodes.
void ReversePath(CPathNode& first, PathKind kind);
// Nothing moves between this node and the next, if there is one.
void CopyNodeToNext(CPathNode& node, PathKind kind);

// To and from the scale of the full-screen editors. Halving drops the odd pixel.
void DoublePath(CPathNode& first, PathKind kind);
void HalvePath(CPathNode& first, PathKind kind);

}  // namespace lumox
