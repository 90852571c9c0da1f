#include "effects/dialogs/percent_overlay.h"

#include <algorithm>
#include <cmath>

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

Point CPercentOverlay::ToPixel(Point percent) const {
    const Rect area = m_dialog.GetPreviewRect();
    return {area.left + area.Width() * percent.x / 100, area.bottom - area.Height() * percent.y / 100};
}

Point CPercentOverlay::ToPercent(Point pixel) const {
    const Rect area = m_dialog.GetPreviewRect();
    return {std::clamp((pixel.x - area.left) * 100 / area.Width(), 0, 100),
            std::clamp((area.bottom - pixel.y) * 100 / area.Height(), 0, 100)};
}

int CPercentOverlay::ReferenceRadius() const {
    const Rect area = m_dialog.GetPreviewRect();
    return static_cast<int>(std::hypot(area.Width(), area.Height())) / 4;
}

}  // namespace lumox::fx
