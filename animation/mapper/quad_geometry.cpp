/*
 * Does the integer and angle arithmetic for mapping frames: bounds, crossings of segments, turns
 * about a point and the cutting of a quadrilateral into bands. The cutting walks down both sides
 * from the topmost line, then adds entries until both chains step through the same lines. Columns
 * go through the same code with x and y swapped, and are swapped back at the end.
 */
#include "animation/mapper/quad_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {
namespace {

// Slightly off, and kept so: it decides to which pixel some corners round.
constexpr double kPi = 3.141592654589;

using Chain = std::array<Point, 4>;

// The ends may come in either order, and ranges that merely touch count as overlapping.
bool RangesOverlap(int a1, int a2, int b1, int b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

int64_t Cross(Point a, Point b) {
    // Widened before multiplying, since the product of two coordinates may not fit in an int.
    return int64_t{a.x} * b.y - int64_t{a.y} * b.x;
}

int RoundedQuotient(int64_t numerator, int64_t denominator) {
    // Division truncates, so half the denominator is added away from zero first: 7 / 2 gives 4,
    // and -7 / 2 gives -4. The denominator must not be 0.
    const int64_t half = denominator >> 1;
    return static_cast<int>((numerator + ((numerator < 0) == (denominator < 0) ? half : -half)) / denominator);
}

// From 0 up to a full turn.
double DirectionOf(Point edge) {
    if (edge.y == 0) return edge.x >= 0 ? 0 : kPi;
    if (edge.x == 0) return edge.y > 0 ? kPi * 0.5 : kPi * 1.5;
    // `atan` covers half a turn, so the other directions are shifted: edge (-1, 1) gives -45
    // degrees, and adding 180 makes 135.
    const double angle = std::atan(static_cast<double>(edge.y) / edge.x);
    if (edge.x < 0) return angle + kPi;
    return edge.y < 0 ? angle + 2 * kPi : angle;
}

// The corners from `start` on, going `direction` (1 or -1) around; the chain stays put once it would turn back up.
Chain WalkDown(const Quad& quad, int start, int direction, bool mayRunLevel) {
    Chain chain;
    for (int i = 0; i < 4; ++i) {
        chain[i] = quad[(start + i * direction + 4) % 4];
        // The first step needs no test: the walk starts on the topmost line, so it cannot go up.
        if (i < 2) continue;
        const Point step = chain[i] - chain[i - 1];
        const bool advances = step.y > 0 || (mayRunLevel && step.y == 0 && step.x * direction >= 0);
        if (!advances) chain[i] = chain[i - 1];
    }
    return chain;
}

// Puts a new entry `i` on row `y` of the edge that led to the old one.
void CutChainAt(Chain& chain, size_t i, int y, std::string_view failure) {
    const Point from = chain[i - 1];
    const Point edge = chain[i] - from;
    chain[i + 1] = chain[i];
    // Set even when the edge is level, so that both chains still agree on the line.
    chain[i].y = y;
    if (edge.y == 0)
        ShowMessage(failure);
    else
        chain[i].x = from.x + Saturate<int16_t>(static_cast<double>(y - from.y) / edge.y * edge.x + 0.5);
}

}  // namespace

Rect BoundsOf(const Quad& quad) {
    const auto [left, right] = std::ranges::minmax(quad, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(quad, {}, &Point::y);
    return {left.x, top.y, right.x, bottom.y};
}

Intersection IntersectSegments(Point a, Point b, Point c, Point d, Point& where) {
    if (!RangesOverlap(a.x, b.x, c.x, d.x) || !RangesOverlap(a.y, b.y, c.y, d.y)) return Intersection::None;

    // Each segment meets the other's line at its `along` / `whole` of its length.
    const Point first = b - a;
    const Point second = c - d;
    // Zero for parallel segments. For (0, 0)-(10, 10) and (0, 10)-(10, 0), `whole` is -200 and
    // `alongFirst` is -100, so they cross halfway, at (5, 5).
    const int64_t whole = Cross(second, first);
    const int64_t alongFirst = Cross(a - c, second);
    const int64_t alongSecond = Cross(first, a - c);
    const auto isWithin = [whole](int64_t along) {
        return whole > 0 ? along >= 0 && along <= whole : along <= 0 && along >= whole;
    };
    // Has to come before the test for zero: parallel segments on different lines drop out here,
    // which leaves those on one line to be reported as collinear.
    if (!isWithin(alongFirst) || !isWithin(alongSecond)) return Intersection::None;
    if (whole == 0) return Intersection::Collinear;

    where = a + Point{RoundedQuotient(alongFirst * first.x, whole), RoundedQuotient(alongFirst * first.y, whole)};
    return Intersection::Crossing;
}

Point RotateIntPoint(Point center, Point point, double radians) {
    const Point offset = point - center;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {Saturate<int>(std::round(cosine * offset.x - sine * offset.y + center.x)),
            Saturate<int>(std::round(cosine * offset.y + sine * offset.x + center.y))};
}

double AlignQuadEdge(Point a, Point& b, Point& c, Point& d, double targetDegrees, double edgeDegrees) {
    const double direction = IsTurn(edgeDegrees) ? edgeDegrees * kPi / 180 : DirectionOf(b - a);
    // An edge at 30 degrees with a target of 0 is turned by -30, and 30 is returned to undo that.
    const double excess = direction - targetDegrees * kPi / 180;
    for (Point* corner : {&b, &c, &d}) *corner = RotateIntPoint(a, *corner, -excess);
    return excess / kPi * 180;
}

BandChains SplitQuadIntoBands(ScanLines lines, const Quad& quad) {
    const auto asRows = [lines](Quad points) {
        for (Point& point : points) point = AsRows(lines, point);
        return points;
    };
    const Quad corners = asRows(quad);

    const int top = static_cast<int>(std::ranges::min_element(corners, {}, &Point::y) - corners.begin());
    const int before = (top + 3) % 4;
    const int after = (top + 1) % 4;
    const bool levelBefore = corners[before].y == corners[top].y;
    const bool levelAfter = !levelBefore && corners[after].y == corners[top].y;
    // If the top edge is level, the chains start at its two ends; otherwise both start at the top
    // corner.
    Chain left = WalkDown(corners, levelBefore ? before : top, -1, lines == ScanLines::Rows);
    Chain right = WalkDown(corners, levelAfter ? after : top, 1, lines == ScanLines::Rows);

    // With the left chain on rows 0, 10, 20 and the right on 0, 5, 20, the first round cuts the
    // left at 5 and the second cuts the right at 10, so both run 0, 5, 10, 20.
    for (size_t i = 1; i <= 2; ++i) {
        if (right[i].y < left[i].y)
            CutChainAt(left, i, right[i].y, "LPoint error!");
        else if (left[i].y < right[i].y)
            CutChainAt(right, i, left[i].y, "RPoint error!");
    }
    return {asRows(left), asRows(right)};
}

}  // namespace lumox::anim
