#include "effects/dialogs/percent_marker.h"

#include <cmath>

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/numeric.h"

namespace lumox::fx {

void CPercentMarker::Draw(CDC& dc) const {
    if (DraggedHandle() != Rim) DrawCrosshair(dc, ToPixel(m_centre), m_options.shape);
    if (DraggedHandle() != Centre && m_options.size) DrawCircle(dc, ToPixel(m_centre), Radius());
}

std::optional<int> CPercentMarker::HandleAt(Point point) const {
    if (m_options.isFixed || !m_dialog.GetPreviewRect().Contains(point)) return std::nullopt;
    if (IsNear(point, ToPixel(m_centre))) return Centre;
    if (m_options.size && IsOnRim(point, ToPixel(m_centre), Radius())) return Rim;
    return std::nullopt;
}

std::optional<int> CPercentMarker::CursorAt(Point point) const {
    const bool isBesideCentre =
        HandleAt(point) == Centre && SquaredDistance(point, ToPixel(m_centre)) >= kSquaredTightReach;
    return m_options.hasTightCursor && isBesideCentre ? std::nullopt : CPercentOverlay::CursorAt(point);
}

void CPercentMarker::MoveHandle(int handle, Point to) {
    if (handle == Centre) {
        m_centre = ToPercent(to);
        return;
    }
    const auto distance = static_cast<int>(std::sqrt(static_cast<double>(SquaredDistance(to, ToPixel(m_centre)))));
    if (distance <= ReferenceRadius()) *m_options.size = MulDiv(distance, 100, ReferenceRadius());
}

}  // namespace lumox::fx
