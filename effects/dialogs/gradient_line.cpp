/*
 * Draws the gradient's line with a small yellow square on each end, and tells which end a point is
 * close to.
 */
#include "effects/dialogs/gradient_line.h"

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

void CGradientLine::Draw(CDC& dc) const {
    dc.SetClip(m_dialog.Picture().Bounds().Inflated(-1, -1));
    dc.Line(m_to, m_from);
    dc.SetPen({kBlack});
    dc.SetBrush({kYellow});
    for (const Point end : {m_from, m_to}) dc.Rectangle(Rect::At(end, {1, 1}).Inflated(3, 3));
}

// Where the ends overlap, m_to wins, as its square is drawn last.
std::optional<int> CGradientLine::HandleAt(Point point) const {
    if (IsNear(point, m_to)) return To;
    if (IsNear(point, m_from)) return From;
    return std::nullopt;
}

}  // namespace lumox::fx
