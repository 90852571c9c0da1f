/*
 * Draws the zoom rectangle over the preview and moves it by its centre or a corner. The rectangle
 * is held in m_zoom as its lower left and upper right points; moves work on edges and write them
 * back through SetEdges. Dragging the centre keeps the size, and dragging a corner keeps the
 * opposite corner in place. EndDrag then brings both points within reach and records the aspect
 * for later corner drags.
 */
#include "effects/dialogs/zoom_rectangle.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/numeric.h"

namespace lumox::fx {
namespace {

constexpr int kShortestSide = 10;  // that a corner drag can give

}  // namespace

// Height over width: 320 by 240 gives 0.75. An empty width counts as 1 to avoid dividing by zero.
// MoveCorner relies on this value while the aspect is kept.
void CZoomRectangle::RememberAspect() {
    const Size size = Edges().Normalized().GetSize();
    m_aspect = size.width == 0 ? 1 : static_cast<float>(size.height) / static_cast<float>(size.width);
}

// The divisor applies to each side and must not be 0. On a 320 by 240 picture, 2 gives half sizes
// of 80 and 60, hence a rectangle of 160 by 120.
void CZoomRectangle::CoverMiddle(int divisor) {
    const Rect& picture = m_dialog.Picture().Bounds();
    PlaceAround(picture.Center(), {picture.Width() / (2 * divisor), picture.Height() / (2 * divisor)});
    m_dialog.StoreChange();
    m_dialog.InvalidatePreview();
}

// Keeping the aspect may have pushed an edge off the picture, where no keyframe can hold it and no pointer reach it.
void CZoomRectangle::EndDrag() {
    // Taken before the clamping below, so that an edge cut off at the picture's border does not
    // distort the remembered aspect.
    RememberAspect();
    const Rect reach = m_dialog.Picture().Reach();
    m_zoom.lowerLeft = reach.Clamp(m_zoom.lowerLeft);
    m_zoom.upperRight = reach.Clamp(m_zoom.upperRight);
    CPictureOverlay::EndDrag();
}

void CZoomRectangle::Draw(CDC& dc) const {
    const Rect edges = Edges().Normalized();
    // GDI leaves out the right and bottom edges of a rectangle, so one more pixel puts the border
    // on the corners themselves.
    dc.Rectangle({edges.left, edges.top, edges.right + 1, edges.bottom + 1});
    // The centre's mark stays where it was until a corner is let go.
    if (DraggedHandle().value_or(Centre) == Centre) DrawCrosshair(dc, edges.Center(), kSmallCrosshair);
}

std::optional<int> CZoomRectangle::HandleAt(Point point) const {
    const Rect edges = Edges();
    // Of several within reach, the first is taken.
    const std::pair<Handle, Point> handles[] = {{Centre, edges.Center()},
                                                {UpperRight, m_zoom.upperRight},
                                                {LowerRight, {edges.right, edges.bottom}},
                                                {UpperLeft, edges.TopLeft()},
                                                {LowerLeft, m_zoom.lowerLeft}};
    for (const auto& [handle, place] : handles) {
        if (IsNear(point, place)) return handle;
    }
    return std::nullopt;
}

void CZoomRectangle::MoveHandle(int handle, Point to) {
    handle == Centre ? MoveCentre(to) : MoveCorner(handle, to);
}

void CZoomRectangle::SetEdges(const Rect& edges) {
    m_zoom.lowerLeft = {edges.left, edges.bottom};
    m_zoom.upperRight = {edges.right, edges.top};
}

void CZoomRectangle::PlaceAround(Point centre, Size half) {
    SetEdges(Rect::At(centre, {}).Inflated(half.width, half.height));
}

void CZoomRectangle::MoveCentre(Point to) {
    const Rect edges = Edges().Normalized();
    const Size half{edges.Width() / 2, edges.Height() / 2};
    // Shrinking the reach by half the size leaves the places where the centre may lie. With a
    // reach from 0 to 320 and a half width of 80, it stays between 80 and 240.
    PlaceAround(m_dialog.Picture().Reach().Inflated(-half.width, -half.height).Clamp(to), half);
}

void CZoomRectangle::MoveCorner(int corner, Point to) {
    const bool left = corner == UpperLeft || corner == LowerLeft;
    const bool upper = corner == UpperLeft || corner == UpperRight;
    Rect edges = Edges();
    if (m_zoom.keepAspect != 0) {
        // With the aspect kept, only the pointer's horizontal distance counts and its height is
        // replaced. At an aspect of 0.75, a corner 200 pixels from the opposite edge gets a height
        // of 150.
        const int width = std::abs(to.x - (left ? edges.right : edges.left));
        const int height = Saturate<int>(double{m_aspect} * width);
        to.y = upper ? edges.bottom - height : edges.top + height;
    }
    // The dragged side stops short of the fixed one, so the rectangle cannot turn over: with the
    // right edge at 300, the left one goes no further than 290. This limit takes precedence over
    // the aspect, so a very small rectangle may depart from it.
    if (left) {
        edges.left = std::min(to.x, edges.right - kShortestSide);
    } else {
        edges.right = std::max(to.x, edges.left + kShortestSide);
    }
    if (upper) {
        edges.top = std::min(to.y, edges.bottom - kShortestSide);
    } else {
        edges.bottom = std::max(to.y, edges.top + kShortestSide);
    }
    SetEdges(edges);
}

}  // namespace lumox::fx
