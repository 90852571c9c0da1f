// Turns cubic curves into pixels and lines, and a curve that the user has drawn into a table of y by x.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "effects/keyframes/cubic_curve.h"
#include "imaging/line_stepper.h"

namespace lumox {

using PixelCallback = std::function<void(Point pixel)>;
using LineCallback = std::function<void(Point from, Point to)>;

// The columns (or rows) that a run of segments has reached so far, both ends included.
struct ColumnSpan {
    int minCol = 0;
    int maxCol = 0;
};

// Both report the first pixel in each column (Axis::X) or row outside `reached`, which grows; never the start pixel.
void RasteriseLine(const PixelCallback& report, ColumnSpan& reached, Axis axis, Point from, Point to);
void RasteriseSegment(const PixelCallback& report, ColumnSpan& reached, Axis axis, int steps,
                      const ControlPoints& points, CurveType type);

// Reports the curve as `steps` straight lines; for a Bézier curve its two handles and its chord come first.
void DrawCurveSegment(CurveType type, const ControlPoints& points, int steps, const LineCallback& report);

// The Catmull-Rom curve through `points`, which are in order of x. Entry k is its point in column points[0].x + k, up
// to the column of the last point.
std::vector<Point> BuildPathTable(std::span<const Point> points);

}  // namespace lumox
