/*
 * Draws an overlay on the preview and runs the dragging of its handles. Paint draws it in red
 * while it is shown; BeginDrag picks a handle, DragTo moves it and EndDrag stores the change, with
 * the picked handle kept in m_draggedHandle in between. Both Paint and DragTo draw through
 * DrawClipped, so nothing spills outside the picture.
 */
#include "effects/pieces/picture_overlay.h"

#include <cstdlib>

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/window_dc.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

void DrawCrosshair(CDC& dc, Point centre, Crosshair shape) {
    DrawCircle(dc, centre, shape.ring);
    // GDI leaves out the end point of a line, so the far end lies one pixel further out to make
    // both arms equal.
    dc.Line(centre + Point{0, shape.arm}, centre - Point{0, shape.arm + 1});
    dc.Line(centre - Point{shape.arm, 0}, centre + Point{shape.arm + 1, 0});
}

void DrawCircle(CDC& dc, Point centre, int radius) {
    dc.Ellipse(Rect::At(centre, {1, 1}).Inflated(std::abs(radius), std::abs(radius)));
}

int64_t SquaredDistance(Point a, Point b) {
    const Point offset = a - b;
    return int64_t{offset.x} * offset.x + int64_t{offset.y} * offset.y;
}

bool IsNear(Point pointer, Point handle) {
    constexpr int64_t kReach = 5;
    return SquaredDistance(pointer, handle) < kReach * kReach;
}

bool IsOnRim(Point pointer, Point centre, int radius) {
    constexpr int kSquaredTolerance = 50;
    return std::abs(SquaredDistance(pointer, centre) - int64_t{radius} * radius) < kSquaredTolerance;
}

void CPictureOverlay::Refresh() {
    m_dialog.InvalidatePreview();
}

void CPictureOverlay::Paint(CDC& dc) {
    if (!m_shown) return;
    dc.SetPen({kRed});
    DrawClipped(dc);
}

void CPictureOverlay::DrawClipped(CDC& dc) const {
    const CDC::SavedState saved(dc);
    dc.SetBrush(kHollowBrush);
    dc.SetClip(m_dialog.Picture().Bounds());
    Draw(dc);
}

std::optional<int> CPictureOverlay::ReachableHandleAt(Point point) const {
    return m_shown || m_hiding == Hiding::HidesOnly ? HandleAt(point) : std::nullopt;
}

std::optional<int> CPictureOverlay::CursorAt(Point point) const {
    if (!ReachableHandleAt(point)) return std::nullopt;
    return IDC_POINT_CURSOR;
}

void CPictureOverlay::OnLButtonDblClk(Point point) {
    if (m_hiding == Hiding::Never || !m_dialog.GetPreviewRect().Contains(point)) return;
    m_shown = !m_shown;
    m_dialog.InvalidatePreview();
}

std::optional<Rect> CPictureOverlay::BeginDrag(Point point) {
    m_draggedHandle = ReachableHandleAt(point);
    if (!m_draggedHandle) return std::nullopt;
    return m_dialog.Picture().Reach();
}

void CPictureOverlay::DragTo(Point point) {
    if (!m_draggedHandle) return;
    CClientDC dc(m_dialog);
    // Inverting twice restores the pixels, so the first draw removes what the previous step left
    // and the second shows the new place. MoveHandle must stay between them.
    dc.SetROP2(RasterOp::NotXor);
    DrawClipped(dc);
    MoveHandle(*m_draggedHandle, m_dialog.Picture().Reach().Clamp(point));
    DrawClipped(dc);
}

void CPictureOverlay::EndDrag() {
    m_draggedHandle.reset();
    m_dialog.StoreChange();
    m_dialog.InvalidatePreview();
}

}  // namespace lumox::fx
