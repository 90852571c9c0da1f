/*
 * Draws a crosshair with an optional rim and lets the user drag either. HandleAt names the part
 * that was grabbed, and MoveHandle relies on that answer, since it takes whatever is not Centre
 * for the rim and dereferences the radius.
 */
#include "effects/pieces/picture_marker.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numeric.h"

namespace lumox::fx {

void CPictureMarker::Draw(CDC& dc) const {
    if (!IsInUse()) return;
    DrawCrosshair(dc, m_centre, m_options.shape);
    if (HasRim()) DrawCircle(dc, m_centre, *m_options.radius);
}

std::optional<int> CPictureMarker::HandleAt(Point point) const {
    if (!IsInUse()) return std::nullopt;
    const bool onCentre = IsNear(point, m_centre);
    const bool onRim = HasRim() && IsOnRim(point, m_centre, *m_options.radius);
    if (onRim && (m_options.rimBeforeCentre || !onCentre)) return Rim;
    if (onCentre) return Centre;
    return std::nullopt;
}

void CPictureMarker::MoveHandle(int handle, Point to) {
    if (handle == Centre) {
        m_centre = to;
    } else {
        // With the centre at (100, 100), a pointer at (103, 104) gives a radius of 5, unless
        // minRadius is larger.
        const int distance = Saturate<int>(std::sqrt(static_cast<double>(SquaredDistance(to, m_centre))));
        *m_options.radius = std::max(distance, m_options.minRadius);
    }
    if (m_options.onMove) m_options.onMove();
}

}  // namespace lumox::fx
