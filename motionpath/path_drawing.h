// Draws paths and their nodes. Unless a colour is named, the caller chooses the pen and the brush.
#pragma once

#include "motionpath/model/bezier.h"
#include "motionpath/path_display_prefs.h"
#include "platform/ui/dc.h"

namespace lumox::anim {

// The square that reaches `half` to the left of and above `center`, and one less to the right and below.
constexpr Rect SquareAround(Point center, int half) {
    return Rect::At(center, {}).Inflated(half, half);
}

enum class PointStyle { Square = 1, InHandle, OutHandle, BothHandles, Heavy, HeavyIn, HeavyOut, HeavyBoth };

// A node's marker.
void QRV_DrawPoint(CDC& dc, PointStyle style, const CPathNode& node);
void DrawBezier(CDC& dc, const Bezier& curve, int steps = kSegmentSteps);
// All of a path's curves, and the one that closes it if it is closed.
void DrawSegments(CDC& dc, const CPathNode& first);
void DrawLinesToNeighbours(CDC& dc, const CPathNode& node);

// The path in red, and the selected node in blue.
void DrawMarkedPath(CDC& dc, const CPathNode& first, const CPathNode& selected, const PathDisplayPrefs& prefs);
// White lines across `area`, along the four sides of `frame`.
void DrawGuides(CDC& dc, const Rect& area, const Rect& frame);

}  // namespace lumox::anim
