// The 4-connected path between two pixels, with access to any of its points at once.
#pragma once

#include <optional>

#include "imaging/contributors.h"
#include "platform/base/geometry.h"

namespace lumox::warp {

// The number of points on the path, both ends included.
int PathLength(Point from, Point to);

// Its points are those that CLineStepper::Step visits. Corners may lie tens of thousands of pixels outside the picture,
// so the scan cannot afford to walk whole paths to learn where they meet or enter it.
class GridPath {
public:
    GridPath(Point from, Point to);

    Point From() const { return m_from; }
    Point To() const { return m_to; }
    int Length() const { return m_major + m_minor + 1; }
    // The number of pixels that it spans along its longer axis.
    int Span() const { return m_major + 1; }

    Point operator[](int index) const;
    bool Contains(Point p) const;
    // Those of the first `count` points that lie in `area`.
    IndexRange Inside(const Rect& area, int count) const;
    // A range outside which no point is also on `other`. It is short unless the two are nearly parallel.
    IndexRange Near(const GridPath& other) const;

private:
    Point m_from;
    Point m_to;
    Point m_direction;  // 1 or -1 on each axis
    int m_major;
    int m_minor;
    bool m_steep;
};

// The first point of the path from `c` to `d` that is also on the path from `a` to `b`.
std::optional<Point> PathsMeet(Point a, Point b, Point c, Point d);

}  // namespace lumox::warp
