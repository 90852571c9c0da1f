/*
 * Draws a small red triangle below the timeline and moves it to the cursor when its button is
 * pressed. The position is a percentage shared with the dialog, which stores it with the settings
 * of the whole clip.
 */
#include "effects/dialogs/title_start_mark.h"

#include "effects/framework/effect_dialog_base.h"
#include "resources/fxpanel/title_generator.h"

namespace lumox::fx {
namespace {

// Rows count from the bottom of the timeline.
constexpr int kTipRow = 13;
constexpr int kBaseRow = 18;
constexpr int kHalfWidth = 3;

}  // namespace

void CTitleStartMark::Refresh() {
    const Rect timeline = m_dialog.Strip().GetTimelineRect();
    const Rect band{timeline.left, timeline.bottom + kTipRow, timeline.right, timeline.bottom + kBaseRow + 1};
    // The band spans the whole timeline, so it covers both the old place and the new. At either
    // end the triangle sticks out by its half width.
    m_dialog.InvalidateRect(band.Inflated(kHalfWidth + 1, 0));
}

void CTitleStartMark::Paint(CDC& dc) {
    const Point origin{m_dialog.Strip().PositionToX(m_percent), m_dialog.Strip().GetTimelineRect().bottom};
    dc.SetPen({kRed});
    dc.SetBrush({kRed});
    dc.Polygon(
        {origin + Point{0, kTipRow}, origin + Point{-kHalfWidth, kBaseRow}, origin + Point{kHalfWidth, kBaseRow}});
}

bool CTitleStartMark::OnCommand(Command command) {
    if (command != Clicked(IDC_TITLE_MARK_START)) return false;
    // The member changes before the store, which would otherwise save the old position.
    m_percent = m_dialog.Keys().Cursor();
    m_dialog.StoreWholeClipSettings();
    Refresh();
    return true;
}

}  // namespace lumox::fx
