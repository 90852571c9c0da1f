/*
 * Turns a classified shape into the start side, rails and line counts of its scan. The walk is
 * chosen first, because it decides which corners become a, b, c and d, and the extension and knee
 * are built from those. A triangle skips the knee, which leaves its short length at 0.
 */
#include "texturemap/scan_plan.h"

#include <algorithm>

#include "texturemap/grid_path.h"
#include "texturemap/plane_geometry.h"

namespace lumox::warp {
namespace {

// `step` as often as it takes to reach twice the longest side. No shape has a first side of length 0.
Point BuildExtensionLine(const Corners& c, Point step) {
    const float longest = std::max({CornerDistance(c[0], c[1]), CornerDistance(c[1], c[2]), CornerDistance(c[2], c[3]),
                                    CornerDistance(c[3], c[0])});
    // Adding whole steps keeps the direction exact. For a step of (3, 4) and a longest side of 10,
    // it grows through lengths 5, 10 and 15 and stops at (12, 16), length 20.
    Point extension = step;
    while (CornerDistance({}, extension) < 2 * longest) extension = extension + step;
    return extension;
}

// In whole pixels. It can be more than the 16 bits of RoundHalfUp.
int DistanceFromFirstSide(const Corners& c, int corner) {
    return Saturate<int>(double{DistanceToLine(c[0], c[1], c[corner])} + 0.5);
}

// Goes back from c, parallel to a-b, until the path meets a-d. With a (0, 0), b (10, 0), c (10, 5)
// and d (0, 20) that is (0, 5). In a crossed shape c can lie on the other side of a-d, so the
// opposite direction is tried too.
std::optional<Point> FindKnee(const ScanPlan& plan, bool crossed) {
    const Point origin = plan.c + plan.a - plan.b;
    const auto knee = PathsMeet(plan.c, origin - plan.extension, plan.a, plan.d);
    return knee || !crossed ? knee : PathsMeet(plan.c, origin + plan.extension, plan.a, plan.d);
}

}  // namespace

std::optional<ScanPlan> PlanScan(const QuadShape& shape) {
    const auto [c0, c1, c2, c3] = shape.corners;
    const int leadOfCorner3 = DistanceFromFirstSide(shape.corners, 3) - DistanceFromFirstSide(shape.corners, 2);
    // Starting on the side that reaches farther from the first one lets the lines cover the whole
    // shape.
    const Walk walk = shape.triangleWalk.value_or(leadOfCorner3 >= 0 ? Walk::Forward : Walk::Reversed);

    ScanPlan plan = walk == Walk::Forward ? ScanPlan{walk, c0, c1, c2, c3} : ScanPlan{walk, c1, c0, c3, c2};
    plan.extension = BuildExtensionLine(shape.corners, plan.b - plan.a);
    plan.longLength = PathLength(plan.a, plan.d);
    if (plan.longLength < 2) return std::nullopt;
    if (shape.triangleWalk) return plan;

    // Equal distances mean that c and d are reached together, so no narrowing part follows.
    plan.knee = leadOfCorner3 == 0 ? plan.d : FindKnee(plan, shape.crossing.has_value());
    if (!plan.knee) return std::nullopt;
    plan.shortLength = PathLength(plan.a, *plan.knee);
    return plan;
}

}  // namespace lumox::warp
