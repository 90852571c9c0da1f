/*
 * Shows the owner's path over the whole screen at twice the scale and passes mouse input to the
 * owner's active tool. Entering doubles the path before the window appears; leaving halves it,
 * refreshes the owner and hides the window. While a drag lasts only its band is redrawn, and the
 * full repaint follows on release or cancel.
 */
#include "motionpath/full_screen_window.h"

#include "motionpath/path_dlg.h"
#include "motionpath/path_drawing.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window_dc.h"

namespace lumox::anim {
namespace {

// The guides are drawn only on a screen that the doubled editing space fills exactly.
constexpr Rect kDoubledArea{0, 0, 640, 480};
// The middle of the doubled area, 320 by 240, with 160 pixels left at each side and 120 above and
// below.
constexpr Rect kDoubledFrame{160, 120, 480, 360};

}  // namespace

void CFullScreenWindow::Enter() {
    // Drags end before the scale changes, so that none begun at one scale goes on at the other.
    m_owner.CancelDrags();
    m_owner.Path().EnterFullScreen(ScreenSize());
    Invalidate();
    ShowWindow();
}

void CFullScreenWindow::Leave() {
    if (!m_owner.Path().IsFullScreen()) return;
    m_owner.CancelDrags();
    m_owner.Path().LeaveFullScreen();
    m_owner.Refresh();
    ShowWindow(false);
}

void CFullScreenWindow::OnEraseBkgnd(CDC& dc) {
    dc.FillRect(GetClientRect(), kBlack);
}

void CFullScreenWindow::OnPaint(CDC& dc) {
    if (ScreenSize().width == kDoubledArea.Width()) DrawGuides(dc, kDoubledArea, kDoubledFrame);
    m_owner.DrawShownPath(dc);
    DrawOverlay(dc);
    // Painting has covered the band of a drag in progress, so it is put back last, where the next
    // move expects to erase it.
    m_owner.ActiveTool().InvertBand(dc);
}

void CFullScreenWindow::OnLButtonDown(Point point) {
    m_owner.PressTool(*this, point);
}

void CFullScreenWindow::OnMouseMove(Point point) {
    CClientDC dc(*this);
    m_owner.ActiveTool().DragPoint(dc, point);
}

void CFullScreenWindow::OnLButtonUp(Point point) {
    ReleaseCapture();
    m_owner.ActiveTool().Release(point);
    Invalidate();
}

void CFullScreenWindow::OnCancelMode() {
    m_owner.CancelDrags();
    Invalidate();
}

void CFullScreenWindow::OnKeyDown(int key) {
    if (key == VK_ESCAPE) Leave();
}

}  // namespace lumox::anim
