// Changes to a whole path. Those that take the kind of path leave the corners and rotations of a cel path alone.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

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

// What each coordinate of a path was before the path was doubled, and what doubling made of it.
struct DoubledValues {
    struct Value {
        int16_t before;
        int16_t doubled;
    };
    std::unordered_map<const CPathNode*, std::vector<Value>> nodes;
};

// To and from the scale of the full-screen editors. Halving drops the odd pixel, but a value that is still as doubling
// left it gets back what it was, also where twice that did not fit: so that only an edit changes the path.
DoubledValues DoublePath(CPathNode& first, PathKind kind);
void HalvePath(CPathNode& first, PathKind kind, const DoubledValues& doubled);

}  // namespace lumox
