/*
 * Turns mouse events into changes of the mask. A non-empty stroke is what marks a drawing in
 * progress; a move is kept apart from it, so both can be under way at once. While the rubber end
 * is set, the mouse moves only that end; otherwise each mouse move adds a vertex. Closing the
 * outline hands the stroke over to the mask.
 */
#include "tools/mask/cut_editor.h"

#include <utility>

#include "platform/ui/window_dc.h"

namespace lumox::tools {

void CCutEditor::OnLButtonDown(Point point) {
    if (!m_picture.GetRect().Contains(point)) return;
    // With the capture, the release arrives even when it happens outside the window.
    m_window.SetCapture();
    if (const auto cut = m_mask.CutAt(point)) {
        m_move = Move{*cut, point};
    } else if (!IsDrawing()) {
        m_stroke.push_back(point);
    } else {
        PlaceCorner(Clamp(point));
    }
}

void CCutEditor::OnMouseMove(Point point) {
    if (!m_move && !IsDrawing()) return;
    CClientDC dc(m_window);
    // A line drawn twice in this mode restores the pixels beneath it, so `FollowMouse` takes the
    // old band off by drawing it again.
    dc.SetROP2(RasterOp::NotXor);
    if (m_move) MoveCut(dc, *m_move, Clamp(point));
    if (IsDrawing()) FollowMouse(dc, Clamp(point));
}

void CCutEditor::OnLButtonUp(Point point) {
    if (m_window.HasCapture()) CWnd::ReleaseCapture();
    if (IsDrawing()) {
        m_stroke.push_back(Clamp(point));
        m_rubberEnd = m_stroke.back();
    }
    EndMove();
}

void CCutEditor::OnLButtonDblClk(Point point) {
    if (IsDrawing()) {
        CloseCut();
    } else {
        DeleteAt(point);
    }
}

void CCutEditor::OnCancelMode() {
    // Does what the release would have done for the drawing. Without a rubber end, `PlaceCorner`
    // would ignore the next press.
    if (IsDrawing() && !m_rubberEnd) m_rubberEnd = m_stroke.back();
    EndMove();
}

void CCutEditor::ClearAllCuts() {
    EndMove();
    m_mask.Clear();
    m_picture.Invalidate();
}

Point CCutEditor::Clamp(Point point) const {
    const Rect picture = m_picture.GetRect();
    return Rect{picture.left + 1, picture.top + 1, picture.right, picture.bottom}.Clamp(point);
}

void CCutEditor::PlaceCorner(Point point) {
    if (!m_rubberEnd) return;
    CClientDC dc(m_window);
    dc.Line(m_stroke.back(), *m_rubberEnd);
    dc.Line(m_stroke.back(), point);
    m_rubberEnd.reset();
    m_stroke.push_back(point);
}

void CCutEditor::FollowMouse(CDC& dc, Point point) {
    const Point last = m_stroke.back();
    if (m_rubberEnd) {
        dc.Line(last, std::exchange(*m_rubberEnd, point));
    } else {
        m_stroke.push_back(point);
    }
    dc.Line(last, point);
}

void CCutEditor::CloseCut() {
    CClientDC dc(m_window);
    dc.SetROP2(RasterOp::NotXor);
    dc.Line(m_stroke.back(), m_stroke.front());
    m_rubberEnd.reset();
    // Taking the vertices out leaves the stroke empty, which is what ends the drawing.
    m_mask.Add(Cut(std::exchange(m_stroke, {})));
}

// Beside the cuts means beside the picture too: inside it, the first press has started a cut.
void CCutEditor::DeleteAt(Point point) {
    if (const auto cut = m_mask.CutAt(point)) {
        // A move names its cut by index, which would no longer fit once an entry is erased.
        EndMove();
        m_mask.Delete(*cut);
        m_picture.Invalidate();
    } else {
        ClearAllCuts();
    }
}

void CCutEditor::MoveCut(CDC& dc, Move& move, Point point) {
    const Cut& cut = m_mask.Cuts()[move.cut];
    DrawDragOutline(dc, cut);
    // The shift counts from the previous mouse position: from (10, 10) to (13, 8) it is (3, -2),
    // and (13, 8) becomes the new anchor. `cut` refers into the mask, so the second outline shows
    // the new place.
    m_mask.Move(move.cut, point - std::exchange(move.anchor, point));
    DrawDragOutline(dc, cut);
}

void CCutEditor::DrawDragOutline(CDC& dc, const Cut& cut) const {
    const CDC::SavedState saved(dc);
    dc.SetClip(m_picture.GetRect());
    dc.SetPen({.style = PenStyle::Dot});
    dc.SetBrush(kHollowBrush);
    dc.Polygon(cut.Vertices());
}

void CCutEditor::EndMove() {
    if (std::exchange(m_move, std::nullopt)) m_picture.Invalidate();
}

}  // namespace lumox::tools
