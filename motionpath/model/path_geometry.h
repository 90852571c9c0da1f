// Distances between points, and points as a turned node sees them.
#pragma once

#include <cstdint>

#include "rendershell/records/path_records.h"

namespace lumox {

// Halves go away from zero.
Point NearestPixel(PointF point);
// Whether `p` lies in the square that reaches `tolerance` to each side of `q`, its edges included.
bool PointNear(Point p, Point q, int tolerance);

float VectorLength(Point vector);
float PointDistance(Point a, Point b);
enum class SpanMeasure { Squared, Manhattan };
int64_t PointSpan(Point a, Point b, SpanMeasure measure);

// A node's own frame has its origin at the node, y growing upward, and turns with the node's rotation about z.
// From the editing space into that frame,
Point UnrotatePoint(Point point, const CPathNode& node);
PointF UnrotatePointF(Point point, const CPathNode& node);
// and back.
Point RotatePoint(Point point, const CPathNode& node);
PointF RotatePointF(PointF point, float angle, PointF origin);

}  // namespace lumox
