/*
 * Turns points between the editing space, where y grows downward, and the frame of a node, where y
 * grows upward. Both directions share one rotation helper and flip y outside it, so a point taken
 * into the frame and back with the same node returns to its place, give or take rounding. The
 * distance functions stand apart from this and work on plain differences.
 */
#include "motionpath/model/path_geometry.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

PointF Turned(PointF point, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {static_cast<float>(cosine * point.x - sine * point.y),
            static_cast<float>(sine * point.x + cosine * point.y)};
}

}  // namespace

Point NearestPixel(PointF point) {
    return {Saturate<int>(std::round(point.x)), Saturate<int>(std::round(point.y))};
}

bool PointNear(Point p, Point q, int tolerance) {
    return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
}

float VectorLength(Point vector) {
    return static_cast<float>(std::hypot(vector.x, vector.y));
}

float PointDistance(Point a, Point b) {
    return VectorLength(b - a);
}

int64_t PointSpan(Point a, Point b, SpanMeasure measure) {
    const int64_t dx = std::abs(b.x - a.x);
    const int64_t dy = std::abs(b.y - a.y);
    // Squares soon outgrow an int, hence the 64 bits: 50000 across alone gives 2500000000.
    return measure == SpanMeasure::Manhattan ? dx + dy : dx * dx + dy * dy;
}

Point UnrotatePoint(Point point, const CPathNode& node) {
    return NearestPixel(UnrotatePointF(point, node));
}

// With the node at (10, 10) and turned by a quarter, (10, 5) becomes (0, 5) and then (5, 0).
PointF UnrotatePointF(Point point, const CPathNode& node) {
    return Turned(PointF::From({point.x - node.position.x, node.position.y - point.y}), -node.transform->rotation.z);
}

Point RotatePoint(Point point, const CPathNode& node) {
    const Point turned = NearestPixel(Turned(PointF::From(point), node.transform->rotation.z));
    return {node.position.x + turned.x, node.position.y - turned.y};
}

PointF RotatePointF(PointF point, float angle, PointF origin) {
    const PointF turned = Turned(point, angle);
    return {origin.x + turned.x, origin.y - turned.y};
}

}  // namespace lumox
