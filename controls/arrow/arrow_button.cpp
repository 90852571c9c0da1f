/*
 * Paints a framed, bevelled button with a triangular arrow; a press changes the bevel and shifts
 * the arrow by one pixel.
 */
#include "controls/arrow/arrow_button.h"

namespace lumox {

void CArrowButton::DrawItem(CDC& dc, ButtonState state) {
    const Rect face = Button().GetClientRect();
    dc.Draw3dRect(face, kBlack, kBlack);
    dc.Draw3dRect(face.Inflated(-1, -1), state.pressed ? kGrey : kWhite, state.pressed ? kLightGrey : kGrey);

    const COLORREF ink = state.enabled ? kBlack : kGrey;
    const Point center = face.Center() + (state.pressed ? Point{1, 1} : Point{});
    const int ahead = m_direction == Direction::Right ? 1 : -1;
    dc.SetPen({ink});
    dc.SetBrush({ink});
    // For a right arrow the tip is 2 right of the centre, the base 2 left.
    dc.Polygon({center + Point{2 * ahead, 0}, center + Point{-2 * ahead, -4}, center + Point{-2 * ahead, 4}});
}

}  // namespace lumox
