// Whole-pixel geometry of the quadrilaterals that frames are mapped onto.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace lumox::anim {

using Quad = std::array<Point, 4>;

// (0, 0), (width, 0), (width, height), (0, height).
constexpr Quad CornersOf(Size size) {
    return {{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}};
}
// The extremes of the corners: unlike in other rectangles, the right and bottom edges touch the figure.
Rect BoundsOf(const Quad& quad);

// The lines along which a figure is cut or scanned.
enum class ScanLines { Rows, Columns };

// Lets code that is written for rows serve columns too. It is its own inverse.
constexpr Point AsRows(ScanLines lines, Point point) {
    return lines == ScanLines::Rows ? point : Point{point.y, point.x};
}

enum class Intersection { None, Crossing, Collinear };

// How the segments `a`-`b` and `c`-`d` meet. Only a crossing, which may be at an end, sets `where`.
Intersection IntersectSegments(Point a, Point b, Point c, Point d, Point& where);

// `point` turned about `center`, from x toward y, to the nearest pixel.
Point RotateIntPoint(Point center, Point point, double radians);

// A turn of a hundredth of a degree or less counts as none.
constexpr bool IsTurn(double degrees) {
    return degrees > 0.01 || degrees < -0.01;
}

// Turns `b`, `c` and `d` about `a` until the edge from `a` to `b` points at `targetDegrees`, and returns the angle that
// turns them back. The edge's direction is measured unless `edgeDegrees` gives it.
double AlignQuadEdge(Point a, Point& b, Point& c, Point& d, double targetDegrees, double edgeDegrees = 0);

// A quadrilateral as three trapezoids, some of them empty. Entry i of both chains lies on the same scan line, and band
// i lies between entries i and i + 1. The right chain follows the order of the corners; the left runs against it.
struct BandChains {
    std::array<Point, 4> left;
    std::array<Point, 4> right;
};
BandChains SplitQuadIntoBands(ScanLines lines, const Quad& quad);

}  // namespace lumox::anim
