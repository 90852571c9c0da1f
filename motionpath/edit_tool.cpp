/*
 * Carries a drag from press to release: the derived tool grabs, moves and drops, while the band is
 * inverted once to erase it and again to show it.
 */
#include "motionpath/edit_tool.h"

namespace lumox::anim {

void EditTool::Press(Point point) {
    if (!m_dragging) m_dragging = Grab(point);
}

void EditTool::DragPoint(CDC& dc, Point point) {
    if (!m_dragging) return;
    // Must come before MoveTo, because the old band is erased by drawing it a second time in the
    // same place.
    InvertBand(dc);
    MoveTo(point);
    m_bandShown = true;
    InvertBand(dc);
}

void EditTool::Release(Point point) {
    if (m_dragging) Drop(point);
    Cancel();
}

void EditTool::InvertBand(CDC& dc) const {
    if (!m_bandShown) return;
    const CDC::SavedState saved(dc);
    DrawBand(dc);
}

}  // namespace lumox::anim
