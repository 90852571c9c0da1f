/*
 * Draws a path in layers: straight guide lines, then for each node its curve and its marker, and
 * the selection on top. `DrawMarkedPath` runs these steps for the normal display, with its own
 * colours, while the smaller functions also serve callers that set up the pen, brush and raster
 * mode themselves. Nothing is kept between calls, so the result depends only on the path, the
 * preferences and the state of the device context.
 */
#include "motionpath/path_drawing.h"

#include <optional>

#include "motionpath/model/path.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {
namespace {

constexpr int kHandleRadius = 3;
// Fills 8 by 8 pixels, from 4 before the node to 3 after it.
constexpr int kSelectionHalfSide = 4;

// The last node is asked for first, so a path of a single node gets the small square. The sizes
// keep start and end apart even where both lie on one spot.
int SquareHalfSide(const CPathNode& node) {
    if (IsLast(node)) return 3;
    return IsFirst(node) ? 5 : 4;
}

std::optional<PointStyle> MarkerOf(const CPathNode& node, const CPathNode& selected, MarkerMode mode) {
    switch (mode) {
        case MarkerMode::AllVectors: return PointStyle::BothHandles;
        case MarkerMode::SelectedVectors:
            // Besides the selected node's own handles, only those that shape its two adjoining
            // curves are shown: the out handle of the node before and the in handle of the node
            // after.
            if (&node == &selected) return PointStyle::BothHandles;
            if (&node == selected.prev) return PointStyle::OutHandle;
            return &node == selected.next ? PointStyle::InHandle : PointStyle::Square;
        case MarkerMode::NoVectors: return PointStyle::Square;
        case MarkerMode::EndNodes:
            if (!IsInner(node)) return PointStyle::Square;
            break;
        case MarkerMode::None: break;
    }
    return std::nullopt;
}

// The curve that arrives at the node, and from the last node of a closed path the one that leads back.
void DrawSegmentsAt(CDC& dc, const CPathNode& first, const CPathNode& node) {
    if (node.prev) DrawBezier(dc, SegmentBetween(*node.prev, node));
    if (!node.next && IsClosed(first)) DrawBezier(dc, SegmentBetween(node, first));
}

void DrawStraightLines(CDC& dc, const CPathNode& first, const CPathNode& selected, LineMode mode) {
    if (mode == LineMode::AroundSelection) DrawLinesToNeighbours(dc, selected);
    for (const CPathNode& node : Linked(&first)) {
        if (mode == LineMode::All && node.next) dc.Line(node.position, node.next->position);
        // The neighbour lines follow `prev` and `next` and so never include the closing line. It
        // is added here when the selected node is the last.
        const bool wanted = mode == LineMode::All || (mode == LineMode::AroundSelection && &node == &selected);
        if (wanted && !node.next && IsClosed(first)) dc.Line(node.position, first.position);
    }
}

}  // namespace

void QRV_DrawPoint(CDC& dc, PointStyle style, const CPathNode& node) {
    // The arithmetic below relies on the range and the order of the enumerators, so a value
    // outside them is refused.
    if (style < PointStyle::Square || style > PointStyle::HeavyBoth) {
        ShowMessage("QRV_DrawPoint:need style");
        return;
    }
    // Counted from the first, a style's bits say: in handle, out handle, heavy.
    const int parts = static_cast<int>(style) - static_cast<int>(PointStyle::Square);
    // `HeavyIn` is 6, and 6 - 1 = 5 is binary 101: the in handle and heavy, without the out
    // handle.
    std::vector<Point> handles;
    if (parts & 1) handles.push_back(Point(node.position) + node.in);
    if (parts & 2) handles.push_back(Point(node.position) + node.out);
    // Heavy means three nested squares, for a last node with half sides of 3, 2 and 1.
    const int squares = parts & 4 ? 3 : 1;

    // The order lets the circles and squares cover the ends of the lines when the brush is a
    // filling one.
    for (const Point end : handles) dc.Line(end, node.position);
    for (const Point end : handles) dc.Ellipse(SquareAround(end, kHandleRadius));
    for (int inset = 0; inset < squares; ++inset)
        dc.Rectangle(SquareAround(node.position, SquareHalfSide(node) - inset));
}

void DrawBezier(CDC& dc, const Bezier& curve, int steps) {
    dc.Polyline(BezierPolyline(curve, steps));
}

void DrawSegments(CDC& dc, const CPathNode& first) {
    for (const CPathNode& node : Linked(&first)) DrawSegmentsAt(dc, first, node);
}

void DrawLinesToNeighbours(CDC& dc, const CPathNode& node) {
    if (node.prev) dc.Line(node.prev->position, node.position);
    if (node.next) dc.Line(node.position, node.next->position);
}

void DrawMarkedPath(CDC& dc, const CPathNode& first, const CPathNode& selected, const PathDisplayPrefs& prefs) {
    const CDC::SavedState saved(dc);
    dc.SetPen({kRed});
    DrawStraightLines(dc, first, selected, prefs.lineMode);
    for (const CPathNode& node : Linked(&first)) {
        DrawSegmentsAt(dc, first, node);
        if (const auto style = MarkerOf(node, selected, prefs.markerMode)) QRV_DrawPoint(dc, *style, node);
    }
    // Drawn in every marker mode, so the selection can be seen even when markers are off.
    dc.SetBrush({kBlue});
    dc.PatBlt(SquareAround(selected.position, kSelectionHalfSide));
}

// Filled strips one pixel thick, so the caller's pen plays no part.
void DrawGuides(CDC& dc, const Rect& area, const Rect& frame) {
    for (const int x : {frame.left, frame.right}) dc.FillRect({x, area.top, x + 1, area.bottom}, kWhite);
    for (const int y : {frame.top, frame.bottom}) dc.FillRect({area.left, y, area.right, y + 1}, kWhite);
}

}  // namespace lumox::anim
