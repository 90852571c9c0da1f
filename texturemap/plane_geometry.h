// Distances, sides and crossings of points and segments in the destination picture.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

namespace lumox::warp {

constexpr int64_t Cross(Point a, Point b) {
    return int64_t{a.x} * b.y - int64_t{a.y} * b.x;
}

// At most 2 apart on both axes.
bool PointsNear(Point p, Point q);
float CornerDistance(Point p, Point q);
// Of `c` from the line through `a` and `b`.
float DistanceToLine(Point a, Point b, Point c);
// The height over the longest side.
float TriangleHeight(Point a, Point b, Point c);

// The smallest rectangle that holds both pixels.
Rect BoxAround(Point p, Point q);
bool OutsideBox(Point p, Point q, Point c);
// Whether the segments ab and cd meet, to the nearest pixel. Parallel or empty segments never do.
bool SegmentsCross(Point a, Point b, Point c, Point d);
// Whether `c` and `d` lie on one side of the line through `a` and `b`. A point on the line lies on both.
bool SameSideOfLine(Point a, Point b, Point c, Point d);

}  // namespace lumox::warp
