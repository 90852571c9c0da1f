// Cuts line segments to a rectangle, by the method of Liang and Barsky.
#pragma once

#include "imaging/dib_rect.h"
#include "platform/base/geometry.h"

namespace lumox {

// Narrows the visible stretch tE..tL of a segment by one edge; false when nothing is left.
bool ClipT(float p, float q, float& tE, float& tL);

// Both take a normalised rectangle and return whether any of the segment lies in it; if not, the points stay.
bool ClipLineF(PointF& p0, PointF& p1, const DibRect& rect);
bool ClipLine(Point& p0, Point& p1, const DibRect& rect);

}  // namespace lumox
