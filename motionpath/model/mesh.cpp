/*
 * Gives mesh nodes control vectors that lean toward their neighbours, and turns chains of nodes
 * into lists of pixels. Curves are sampled step by step and the gaps between samples filled along
 * one axis, while straight lines are interpolated along their longer axis. Each piece leaves out
 * one of its ends, so that a node shared by two pieces is not added twice.
 */
#include "motionpath/model/mesh.h"

#include <algorithm>
#include <cstdlib>

#include "motionpath/model/bezier.h"
#include "motionpath/model/path.h"
#include "platform/base/numeric.h"

namespace lumox {
namespace {

constexpr int kMissingNeighbourDistance = 20;
constexpr int kLeastNeighbourDistance = 2;

// A short vector toward a neighbour. `usual` is the unit vector that points to where it normally lies.
Point Lean(const CPathNode& node, const CPathNode* neighbour, Point usual) {
    const auto usualAt = [usual](int distance) { return Point{usual.x * distance, usual.y * distance}; };
    Point offset = neighbour ? Point(neighbour->position) - node.position : usualAt(kMissingNeighbourDistance);
    // A neighbour at the same place would give no direction, so the usual one is taken at distance
    // 2, which halves to a vector of length 1.
    if (PointNear(offset, {}, kLeastNeighbourDistance)) offset = usualAt(kLeastNeighbourDistance);
    // Offsets up to 32 long are halved, and longer ones shrink to a length of about 16: (80, 0) is
    // divided by 5 and gives (16, 0).
    const float divisor = std::max(VectorLength(offset) / 16, 2.0F);
    const PointF full = PointF::From(offset);
    return {Saturate<int>(full.x / divisor), Saturate<int>(full.y / divisor)};
}

// Up to the curve's end, which it leaves out. `major` is the coordinate that advances by one from point to point.
void RasteriseCurve(const Bezier& curve, int steps, int Point::*major, std::vector<Point>& points) {
    BezierStepper stepper(curve, steps);
    Point at = curve.front();
    for (int step = 1; step <= steps; ++step) {
        stepper.Step();
        const Point target = step < steps ? stepper.Pixel() : curve.back();
        // Fills the gap to the next sample with the other coordinate held: from (3, 5) to (6, 7)
        // along x it appends (3, 5), (4, 5) and (5, 5).
        for (; at.*major != target.*major; at.*major += at.*major < target.*major ? 1 : -1) points.push_back(at);
        at = target;
    }
}

}  // namespace

void MarkCurvedLink(CPathNode& node) {
    node.flags |= kNodeCurvedLink;
}

bool IsCurvedLink(const CPathNode& node) {
    return node.flags & kNodeCurvedLink;
}

void AutoSmoothMesh(CPathNode& node) {
    MarkCurvedLink(node);
    node.in = Point16::Saturated(Lean(node, node.prev, {-1, 0}));
    node.out = Point16::Saturated(Lean(node, node.next, {1, 0}));
    node.up = Point16::Saturated(Lean(node, node.prevPath, {0, -1}));
    node.down = Point16::Saturated(Lean(node, node.nextPath, {0, 1}));
    // The two sides were leaned separately; tying them averages the pair, so (-10, 0) and (16, 0)
    // become (-13, 0) and (13, 0).
    TieVectors(node.in, node.out, VectorStyle::Symmetric);
    TieVectors(node.up, node.down, VectorStyle::Symmetric);
}

std::vector<Point> RasterisePath(MeshDirection direction, const CPathNode& first, int steps) {
    const bool along = direction == MeshDirection::AlongPath;
    const auto link = along ? &CPathNode::next : &CPathNode::nextPath;
    std::vector<Point> points;
    const CPathNode* node = &first;
    for (; node->*link; node = node->*link) {
        const Bezier curve = along ? SegmentBetween(*node, *(node->*link)) : LinkBetween(*node, *(node->*link));
        RasteriseCurve(curve, steps, along ? &Point::x : &Point::y, points);
    }
    points.push_back(node->position);
    return points;
}

void TraceLine(Point from, Point to, TraceDensity density, std::vector<Point>& points) {
    const Point way = to - from;
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    Point last = from;
    // Starting at 1 leaves out `from`. When both ends are equal there are no steps, and so no
    // division by zero.
    for (int step = 1; step <= steps; ++step) {
        const Point point = from + Point{MulDiv(way.x, step, steps), MulDiv(way.y, step, steps)};
        if (density == TraceDensity::OnePerColumn && point.x == last.x) continue;
        if (density == TraceDensity::OnePerRow && point.y == last.y) continue;
        points.push_back(last = point);
    }
}

std::vector<Point> TraceNodeLines(const CPathNode& first, TraceDensity density) {
    std::vector<Point> points{first.position};
    for (const CPathNode& node : Linked(first.next)) TraceLine(node.prev->position, node.position, density, points);
    return points;
}

}  // namespace lumox
