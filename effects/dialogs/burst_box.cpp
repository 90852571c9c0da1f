/*
 * Draws the box with a square on all four corners and finds the corner under the pointer,
 * converting the stored corners to pixels each time.
 */
#include "effects/dialogs/burst_box.h"

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

void CBurstBox::Draw(CDC& dc) const {
    const Point first = ToPixel(m_corners[0]);
    const Point second = ToPixel(m_corners[1]);
    dc.Rectangle({first.x, first.y, second.x, second.y});
    dc.SetBrush({kRed});
    for (const Point corner : {first, Point{first.x, second.y}, Point{second.x, first.y}, second}) {
        dc.Rectangle(Rect::At(corner, {1, 1}).Inflated(3, 3));
    }
}

std::optional<int> CBurstBox::HandleAt(Point point) const {
    if (!m_dialog.GetPreviewRect().Contains(point)) return std::nullopt;
    // Only the two stored corners can be grabbed, and corner 0 wins if both are within reach.
    for (const int corner : {0, 1}) {
        if (SquaredDistance(point, ToPixel(m_corners.at(corner))) < kSquaredTightReach) return corner;
    }
    return std::nullopt;
}

}  // namespace lumox::fx
