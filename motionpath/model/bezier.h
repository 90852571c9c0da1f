// The cubic Bézier segments between the nodes of a path, and where on them the path is at a given time.
#pragma once

#include <array>
#include <vector>

#include "motionpath/model/path_geometry.h"

namespace lumox {

using Bezier = std::array<Point, 4>;

// The steps in which a segment is drawn and hit-tested.
inline constexpr int kSegmentSteps = 20;

// Along a path, by the out and in vectors.
Bezier SegmentBetween(const CPathNode& from, const CPathNode& to);
// From one path of a mesh to the next, by the down and up vectors.
Bezier LinkBetween(const CPathNode& from, const CPathNode& to);

// Of t³, t², t and 1.
struct CubicCoefficients {
    std::array<float, 4> x{};
    std::array<float, 4> y{};
};
CubicCoefficients BezierCoefficients(const Bezier& curve);

// Walks a curve in equal steps of t by forward differences: three additions a coordinate.
class BezierStepper {
public:
    BezierStepper(const Bezier& curve, int steps);

    void Step();
    PointF Position() const { return {m_x[0], m_y[0]}; }
    Point Pixel() const;

private:
    // The value, and its first, second and third difference.
    std::array<float, 4> m_x;
    std::array<float, 4> m_y;
};

// The vertices of the curve as it is drawn: its start, and the points after the second and every later step.
std::vector<Point> BezierPolyline(const Bezier& curve, int steps);
// Whether `point` lies near the line through the points of every step, from the curve's start to its end. Near is
// within `tolerance` in x and in y.
bool HitBezier(const Bezier& curve, int steps, Point point, int tolerance);

// A moment on a path.
struct PathSample {
    const CPathNode* from = nullptr;  // the nodes on either side
    const CPathNode* to = nullptr;
    float progress = 0;  // from one to the other, 0 to 1
    PointF position;
};
// `time` is on the scale of the key times. The path has two nodes or more.
PathSample SamplePath(const CPathNode& first, float time);

}  // namespace lumox
