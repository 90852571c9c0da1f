/*
 * Draws a row of cells and turns a click on one into a new value of the dialog's own `int`. The
 * cells are placeholder controls whose rectangles are asked for anew at each paint and click, so
 * the grid stores no geometry.
 */
#include "effects/pieces/choice_grid.h"

#include <algorithm>

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/resources.h"

namespace lumox::fx {

CChoiceGrid::DrawCell CChoiceGrid::Bitmaps(std::vector<std::string> names) {
    return [names = std::move(names)](CDC& dc, const Rect& cell, size_t index, bool chosen) {
        const CBitmap picture = LoadBitmap(names.at(index) + (chosen ? "D" : "U"));
        dc.StretchBlt(cell, picture, picture.Bounds());
    };
}

void CChoiceGrid::Refresh() {
    // Widened by the border, since a cell may be drawn that far outside its rectangle.
    for (const int id : m_cellIds) m_dialog.InvalidateRect(m_dialog.GetDlgItemRect(id).Inflated(kBorder, kBorder));
}

void CChoiceGrid::Paint(CDC& dc) {
    for (size_t index = 0; index < m_cellIds.size(); ++index) {
        // Compares signed with unsigned by value, so a choice of -1 matches no cell.
        m_drawCell(dc, m_dialog.GetDlgItemRect(m_cellIds[index]), index, std::cmp_equal(index, m_choice));
    }
}

void CChoiceGrid::OnLButtonDown(Point point) {
    const auto cell =
        std::ranges::find_if(m_cellIds, [&](int id) { return m_dialog.GetDlgItemRect(id).Contains(point); });
    const auto index = static_cast<int>(cell - m_cellIds.begin());
    // Clicking the cell already chosen stores no change.
    if (cell == m_cellIds.end() || index == m_choice) return;
    m_choice = index;
    if (m_onChange) m_onChange();
    m_dialog.StoreChange();
    Refresh();
}

}  // namespace lumox::fx
