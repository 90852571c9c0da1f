// The geometry of a quadrilateral's scan. Lines parallel to the side a-b start from every point of the side a-d and
// end on a rail: first the side b-c and, once they have passed c, the side c-d. A triangle has the one rail b-d.
#pragma once

#include <optional>

#include "platform/base/geometry.h"
#include "texturemap/quad_shape.h"

namespace lumox::warp {

struct ScanPlan {
    Walk walk = Walk::Forward;
    Point a, b, c, d;
    Point extension;            // a multiple of b - a that reaches across the whole shape
    std::optional<Point> knee;  // the point of a-d whose line passes through c; none for a triangle
    int longLength = 0;         // the number of points from a to d
    int shortLength = 0;        // and from a to the knee
};

// Nothing when there is nothing to draw.
std::optional<ScanPlan> PlanScan(const QuadShape& shape);

}  // namespace lumox::warp
