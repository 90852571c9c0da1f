#include "texturemap/grid_path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/numeric.h"
#include "texturemap/plane_geometry.h"

namespace lumox::warp {
namespace {

// The first index below `count` for which `reached` holds, or `count`. Once it holds, it must go on holding.
template <class Reached>
int FirstIndex(int count, Reached reached) {
    if (reached(0)) return 0;
    if (!reached(count - 1)) return count;
    int before = 0;
    int after = count - 1;
    while (after - before > 1) {
        const int middle = (before + after) / 2;
        (reached(middle) ? after : before) = middle;
    }
    return after;
}

}  // namespace

int PathLength(Point from, Point to) {
    return std::abs(to.x - from.x) + std::abs(to.y - from.y) + 1;
}

GridPath::GridPath(Point from, Point to)
    : m_from(from),
      m_to(to),
      m_direction{to.x < from.x ? -1 : 1, to.y < from.y ? -1 : 1},
      m_major(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))),
      m_minor(PathLength(from, to) - 1 - m_major),
      m_steep(std::abs(to.x - from.x) < m_major) {}

Point GridPath::operator[](int index) const {
    // The stepper's error term, solved for the number of moves that it has made along the shorter axis.
    const int64_t divisor = int64_t{2} * (m_major + m_minor);
    const auto minorMoves =
        divisor == 0 ? 0 : static_cast<int>((int64_t{2} * m_minor * (index + 1) + m_major) / divisor);
    const int movesInX = m_steep ? minorMoves : index - minorMoves;
    return m_from + Point{movesInX * m_direction.x, (index - movesInX) * m_direction.y};
}

bool GridPath::Contains(Point p) const {
    const int index = PathLength(m_from, p) - 1;
    return index < Length() && (*this)[index] == p;
}

IndexRange GridPath::Inside(const Rect& area, int count) const {
    // Neither coordinate ever turns back, so a point is short of the area, in it, or past it.
    const auto firstWhere = [&](auto holds) {
        return FirstIndex(count, [&](int index) {
            const Point p = (*this)[index];
            const Point excess = p - area.Clamp(p);
            return holds(excess.x * m_direction.x, excess.y * m_direction.y);
        });
    };
    return {firstWhere([](int x, int y) { return x >= 0 && y >= 0; }),
            firstWhere([](int x, int y) { return x > 0 || y > 0; })};
}

IndexRange GridPath::Near(const GridPath& other) const {
    const Rect otherBounds = BoxAround(other.m_from, other.m_to);
    if (Length() == 1 || other.Length() == 1) return Inside(otherBounds, Length());

    // A path strays from its true line by under a pixel on each axis, so at a common point this path's true line is
    // within two such pixels of the other's. Distances are cross products with `along`.
    const Point along = other.m_to - other.m_from;
    const double tolerance = 2.0 * other.Length();
    const auto distance = static_cast<double>(Cross(along, m_from - other.m_from));
    const double perStep = static_cast<double>(Cross(along, m_to - m_from)) / (Length() - 1);
    if (perStep == 0) return std::abs(distance) > tolerance ? IndexRange{} : Inside(otherBounds, Length());

    const double middle = -distance / perStep;
    const double reach = tolerance / std::abs(perStep);
    const IndexRange range =
        IndexRange{Saturate<int>(middle - reach), Saturate<int>(middle + reach + 1)}.Intersected({0, Length()});
    constexpr int kWorthNarrowing = 64;
    return reach > kWorthNarrowing && !range.IsEmpty() ? range.Intersected(Inside(otherBounds, Length())) : range;
}

std::optional<Point> PathsMeet(Point a, Point b, Point c, Point d) {
    const GridPath first(a, b);
    const GridPath second(c, d);
    const IndexRange range = second.Near(first);
    for (int i = range.begin; i < range.end; ++i)
        if (first.Contains(second[i])) return second[i];
    return std::nullopt;
}

}  // namespace lumox::warp
