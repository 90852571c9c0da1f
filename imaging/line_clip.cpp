/*
 * Cuts a segment down to a rectangle by tracking which part of it is visible, in a parameter that
 * runs from 0 at the first point to 1 at the second. VisibleStretch narrows that part edge by edge
 * through ClipT, and the two ClipLine functions turn what remains back into coordinates.
 */
#include "imaging/line_clip.h"

#include <cmath>
#include <optional>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

struct Stretch {
    float enter = 0;
    float leave = 1;
};

// In a normalised rectangle x2 and y2 are the low edges. With x2 = 0 and x1 = 9, a segment from x
// = -10 to 10 gets enter = 10 / 20 = 0.5 and leave = -19 / -20 = 0.95, which is x = 0 to 9.
std::optional<Stretch> VisibleStretch(PointF start, PointF delta, const DibRect& rect) {
    Stretch t;
    const bool visible = ClipT(delta.x, static_cast<float>(rect.x2) - start.x, t.enter, t.leave) &&
                         ClipT(-delta.x, start.x - static_cast<float>(rect.x1), t.enter, t.leave) &&
                         ClipT(delta.y, static_cast<float>(rect.y2) - start.y, t.enter, t.leave) &&
                         ClipT(-delta.y, start.y - static_cast<float>(rect.y1), t.enter, t.leave);
    return visible ? std::optional(t) : std::nullopt;
}

// A segment can be longer than the 16 bits of RoundHalfUp.
int RoundOffset(float offset) {
    return Saturate<int>(std::floor(double{offset} + 0.5));
}

}  // namespace

bool ClipT(float p, float q, float& tE, float& tL) {
    // A segment parallel to the edge lies on one side of it as a whole; lying on the edge counts
    // as inside.
    if (p == 0) return q <= 0;
    const float t = q / p;
    if (p > 0) {
        if (t > tL) return false;
        tE = std::max(tE, t);
    } else {
        if (t < tE) return false;
        tL = std::min(tL, t);
    }
    return true;
}

bool ClipLineF(PointF& p0, PointF& p1, const DibRect& rect) {
    const PointF delta = p1 - p0;
    const auto visible = VisibleStretch(p0, delta, rect);
    if (!visible) return false;
    // Both ends are measured from p0, so p0 is changed last. An end that needs no cut is not
    // recomputed and stays exact.
    if (visible->leave < 1) p1 = p0 + delta * visible->leave;
    if (visible->enter > 0) p0 = p0 + delta * visible->enter;
    return true;
}

bool ClipLine(Point& p0, Point& p1, const DibRect& rect) {
    const PointF delta = PointF::From(p1 - p0);
    const auto visible = VisibleStretch(PointF::From(p0), delta, rect);
    if (!visible) return false;
    const auto at = [&](float t) { return p0 + Point{RoundOffset(delta.x * t), RoundOffset(delta.y * t)}; };
    if (visible->leave < 1) p1 = at(visible->leave);
    if (visible->enter > 0) p0 = at(visible->enter);
    return true;
}

}  // namespace lumox
