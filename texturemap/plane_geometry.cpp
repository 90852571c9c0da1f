/*
 * Answers geometric questions about whole-pixel points, on which the sorting of quadrilaterals
 * into shapes rests. Tests of side use the exact 64-bit `Cross`, while lengths are worked out in
 * double and returned as float. Crossings go through float lines and are rounded back to a pixel
 * before they are held against the segments.
 */
#include "texturemap/plane_geometry.h"

#include <cmath>
#include <optional>

#include "imaging/pixel_math.h"

namespace lumox::warp {
namespace {

// A line that is not vertical.
struct SlopedLine {
    SlopedLine(PointF p, PointF q) : slope((q.y - p.y) / (q.x - p.x)), intercept(p.y - slope * p.x) {}
    PointF At(float x) const { return {x, slope * x + intercept}; }

    float slope;
    float intercept;
};

// A vertical line has no slope, so its x is put into the other line instead. For (0, 0)-(4, 4) and
// (0, 4)-(4, 0) the slopes are 1 and -1, the intercepts 0 and 4, and x is (4 - 0) / (1 + 1) = 2.
std::optional<PointF> LinesMeet(PointF a, PointF b, PointF c, PointF d) {
    constexpr float kParallelSlopes = 0.001F;
    if (a == b || c == d || (a.x == b.x && c.x == d.x)) return std::nullopt;
    if (a.x == b.x) return SlopedLine(c, d).At(a.x);
    const SlopedLine first(a, b);
    if (c.x == d.x) return first.At(c.x);
    const SlopedLine second(c, d);
    if (std::abs(first.slope - second.slope) <= kParallelSlopes) return std::nullopt;
    return first.At((second.intercept - first.intercept) / (first.slope - second.slope));
}

}  // namespace

bool PointsNear(Point p, Point q) {
    return std::abs(p.x - q.x) <= 2 && std::abs(p.y - q.y) <= 2;
}

float CornerDistance(Point p, Point q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float DistanceToLine(Point a, Point b, Point c) {
    if (a == b) return CornerDistance(b, c);
    // The cross product is twice the triangle's area, so dividing by the base leaves the height.
    // Equal points have no base and were dealt with above.
    return static_cast<float>(std::abs(Cross(b - a, c - a))) / CornerDistance(a, b);
}

float TriangleHeight(Point a, Point b, Point c) {
    const float ab = CornerDistance(a, b);
    const float bc = CornerDistance(b, c);
    const float ac = CornerDistance(a, c);
    // The longest side as base gives the smallest of the three heights.
    if (ab >= bc && ab >= ac) return DistanceToLine(a, b, c);
    return bc >= ac ? DistanceToLine(c, b, a) : DistanceToLine(a, c, b);
}

Rect BoxAround(Point p, Point q) {
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1};
}

bool OutsideBox(Point p, Point q, Point c) {
    return !BoxAround(p, q).Contains(c);
}

bool SegmentsCross(Point a, Point b, Point c, Point d) {
    const auto meeting = LinesMeet(PointF::From(a), PointF::From(b), PointF::From(c), PointF::From(d));
    if (!meeting) return false;
    const Point pixel{RoundHalfUp(meeting->x), RoundHalfUp(meeting->y)};
    // The pixel comes from two endless lines; only the boxes limit it to the segments.
    return !OutsideBox(a, b, pixel) && !OutsideBox(c, d, pixel);
}

bool SameSideOfLine(Point a, Point b, Point c, Point d) {
    const int64_t sideOfC = Cross(b - a, c - a);
    const int64_t sideOfD = Cross(b - a, d - a);
    return (sideOfC >= 0 && sideOfD >= 0) || (sideOfC <= 0 && sideOfD <= 0);
}

}  // namespace lumox::warp
