/*
 * Draws and drags the marks that place a title: a centre for the vanish and circle styles, and for
 * the circle also a rim and a handle on it. HandleAt picks what the pointer has hold of, BeginDrag
 * notes the starting radius and position, MoveHandle changes the shared placement, and EndDrag
 * brings the handle back onto a resized circle.
 */
#include "effects/dialogs/title_guides.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "effects/dialogs/title_style.h"
#include "platform/base/numeric.h"

namespace lumox::fx {
namespace {

constexpr int kMinRadius = 10;
constexpr int kHandleRadius = 4;

}  // namespace

void TitlePlacement::SupplyHandle() {
    if (handleOffset != Point{}) return;
    // The point at 45 degrees has two equal legs: a radius of 100 gives (70, -70).
    const int leg = Saturate<int>(radius / std::numbers::sqrt2);
    handleOffset = {leg, -leg};
}

bool CTitleGuides::HasCentre() const {
    return m_style == kVanishStyle || HasCircle();
}

bool CTitleGuides::HasCircle() const {
    return m_style == kCircleStyle;
}

void CTitleGuides::Draw(CDC& dc) const {
    if (HasCentre()) DrawCrosshair(dc, m_placement.centre, kSmallCrosshair);
    if (!HasCircle()) return;
    DrawCircle(dc, m_placement.centre, m_placement.radius);
    // While the circle is dragged its handle stays behind, and joins it on release.
    if (DraggedHandle().value_or(Angle) == Angle) DrawCircle(dc, m_placement.Handle(), kHandleRadius);
}

std::optional<int> CTitleGuides::HandleAt(Point point) const {
    // The handle lies on the rim, so it is tested first; otherwise the rim would take its clicks.
    if (HasCircle() && IsNear(point, m_placement.Handle())) return Angle;
    if (HasCircle() && IsOnRim(point, m_placement.centre, m_placement.radius)) return Rim;
    if (HasCentre() && IsNear(point, m_placement.centre)) return Centre;
    return std::nullopt;
}

std::optional<Rect> CTitleGuides::BeginDrag(Point point) {
    m_rimDragRadius = m_placement.radius;
    // MoveAngle counts from here, so the first step is measured from where the button went down.
    m_lastDragX = point.x;
    return CPictureOverlay::BeginDrag(point);
}

void CTitleGuides::MoveHandle(int handle, Point to) {
    if (handle == Centre) m_placement.centre = to;
    if (handle == Rim) MoveRim(to);
    if (handle == Angle) MoveAngle(to);
}

void CTitleGuides::MoveRim(Point to) {
    const Point offset = to - m_placement.centre;
    // A pointer at (3, 4) from the centre gives 5, which is raised to 10.
    m_placement.radius = std::max(Saturate<int>(std::round(std::hypot(offset.x, offset.y))), kMinRadius);
}

// The pointer's sideways motion slides the handle along the upper or the lower half, whichever the pointer is in.
void CTitleGuides::MoveAngle(Point to) {
    // A negative radius would turn the limits of the clamp round.
    const int radius = std::abs(m_placement.radius);
    const int x = std::clamp(m_placement.handleOffset.x + to.x - std::exchange(m_lastDragX, to.x), -radius, radius);
    // With a radius of 100 and x at 60, y is 80. The squares are taken in 64 bits so that they
    // cannot overflow.
    const int y = Saturate<int>(std::sqrt(int64_t{radius} * radius - int64_t{x} * x));
    m_placement.handleOffset = {x, to.y < m_placement.centre.y ? -y : y};
}

void CTitleGuides::EndDrag() {
    if (DraggedHandle() == Rim) ScaleHandleToRadius();
    CPictureOverlay::EndDrag();
}

void CTitleGuides::ScaleHandleToRadius() {
    // When the radius goes from 100 to 150, an offset of (60, -80) becomes (90, -120), which keeps
    // the angle.
    const auto scaled = [this](int length) { return MulDiv(length, m_placement.radius, m_rimDragRadius); };
    m_placement.handleOffset = {scaled(m_placement.handleOffset.x), scaled(m_placement.handleOffset.y)};
    m_placement.SupplyHandle();  // a circle without a radius had no angle to keep
}

}  // namespace lumox::fx
