#include "effects/dialogs/wind_marker.h"

#include <algorithm>
#include <cmath>

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

namespace {

// Cut short as they are, these decide which whole degree an angle truncates to.
constexpr double kFullTurn = 6.2831853;
constexpr double kDegreesInRadian = 57.29577957855229;

constexpr Crosshair kShape{5, 5};

// 1 to 360, and 0 for the centre itself.
int DirectionOf(Point offset) {
    if (offset.x == 0) return offset.y == 0 ? 0 : offset.y < 0 ? 90 : 270;
    const auto degrees = static_cast<int>((std::atan2(-offset.y, offset.x) + kFullTurn) * kDegreesInRadian);
    return degrees > 360 ? degrees - 360 : degrees;
}

}  // namespace

void CWindMarker::Refresh() {
    // As far out as keeps it on the picture in every direction.
    const Rect& picture = m_dialog.Picture().Bounds();
    const int radius = std::max(1, std::min(picture.Width(), picture.Height()) / 2 - kShape.arm);
    const double angle = m_direction / kDegreesInRadian;
    const Point offset{static_cast<int>(std::lround(radius * std::cos(angle))),
                       static_cast<int>(std::lround(-radius * std::sin(angle)))};
    m_point = m_dialog.GetPreviewRect().Center() + offset;
    m_dialog.SetDlgItemInt(m_readoutId, m_direction);
    CPictureOverlay::Refresh();
}

void CWindMarker::Draw(CDC& dc) const {
    if (!m_dialog.IsQuickPlaying()) DrawCrosshair(dc, m_point, kShape);
}

std::optional<int> CWindMarker::HandleAt(Point point) const {
    return m_dialog.GetPreviewRect().Contains(point) && IsNear(point, m_point) ? std::optional(0) : std::nullopt;
}

void CWindMarker::MoveHandle(int /*handle*/, Point to) {
    m_point = to;
    m_direction = DirectionOf(to - m_dialog.GetPreviewRect().Center());
    m_dialog.SetDlgItemInt(m_readoutId, m_direction);
}

}  // namespace lumox::fx
