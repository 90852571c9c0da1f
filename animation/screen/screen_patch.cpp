/*
 * Converts between a screen's corners with their two vectors and a closed ring of four cubic
 * edges, and gives a screen a preset shape. PatchOf puts the corners in mapper order and turns
 * vectors into control point offsets; EdgeCurve joins two neighbours of that ring. ApplyShape
 * works out the upper left corner of a shape and mirrors it to the other three.
 */
#include "animation/screen/screen_patch.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/base/numeric.h"

namespace lumox::anim {
namespace {

// Its right and bottom are those of the outermost points.
Rect Bounds(std::span<const Point> points) {
    // The range must not be empty, since minmax has no result for one.
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x, bottom.y};
}

// Each shape is symmetric about both axes, so its upper left corner tells all.
struct Outline {
    Rect corners;
    Point vec1;
    Point vec2;
};

Outline MakeRectangleEdges(const Rect& box) {
    // Zero vectors put the control points on the corners, which makes the edges straight.
    return {box, {}, {}};
}

// The corners are the circle's points at 45 degrees.
Outline MakeCircleEdges(const Rect& box) {
    constexpr double kVectorShare = 20.0 / 109;
    const int diameter = std::min(box.Width(), box.Height());
    const int radius = diameter / 2;
    // The gap is the distance from the square's corner to the circle along the diagonal; the inset
    // is its share along one axis. For a diameter of 100 the half diagonal is 70, the gap 20 and
    // the inset 20 * 50 / 70 = 14.
    const int gap = Saturate<int>(std::sqrt(2.0 * diameter * diameter)) / 2 - radius;
    // A diameter of 0 or 1 makes the divisor 0.
    const int inset = gap + radius != 0 ? gap * radius / (gap + radius) : 0;
    const int length = Saturate<int>(diameter * kVectorShare);
    // A negative inflation shrinks the box: the first part centres the circle's square in it, the
    // inset then moves the corners onto the circle.
    return {box.Inflated(-(box.Width() - diameter) / 2 - inset, -(box.Height() - diameter) / 2 - inset),
            {length, -length},
            {-length, length}};
}

// Half as high as it is wide, where the box has room for that.
Outline MakeEllipseEdges(const Rect& box) {
    constexpr double kLongShare = 2.0 / 9;
    constexpr double kShortShare = 20.0 / 29;
    // A box of 300 by 200 gives a height of 150, centred with 25 above and below; one of 300 by
    // 100 keeps its 100.
    const int height = std::min(box.Width() / 2, box.Height());
    const Rect ellipse = Rect::At({box.left, box.top + (box.Height() - height) / 2}, {box.Width(), height});
    const Point inset{box.Width() / 6, height / 6};
    const int longer = Saturate<int>(box.Width() * kLongShare);
    const int shorter = Saturate<int>(inset.y * kShortShare);
    return {ellipse.Inflated(-inset.x, -inset.y), {longer, -shorter}, {-shorter, shorter}};
}

Outline MakeOutline(ScreenShape shape, const Rect& box) {
    if (shape == ScreenShape::Rectangle) return MakeRectangleEdges(box);
    return shape == ScreenShape::Circle ? MakeCircleEdges(box) : MakeEllipseEdges(box);
}

}  // namespace

Patch PatchOf(const Screen& screen) {
    Patch patch;
    std::ranges::transform(kMappedCorners, patch.begin(), [&](size_t k) {
        const CQuadCorner& corner = screen[k];
        // The order is start, back, forward. Control points lie against the vectors, hence the
        // signs: an edge leaves its corner by vec1 and reaches the next one by vec2.
        return QuadEdge{corner.position, Point16::Saturated(-Point(corner.vec2)),
                        Point16::Saturated(-Point(corner.vec1))};
    });
    return patch;
}

Bezier EdgeCurve(const QuadEdge& from, const QuadEdge& to) {
    return {from.start, Point(from.start) + from.forward, Point(to.start) + to.back, to.start};
}

Point EstimatePatchGrid(const Patch& patch) {
    std::vector<Point> points;
    for (const QuadEdge& edge : patch) {
        points.insert(points.end(), {edge.start, Point(edge.start) + edge.back, Point(edge.start) + edge.forward});
    }
    const auto [width, height] = Bounds(points).GetSize();
    // A patch shrunk to a point would give 0 steps, so 4 stand in. Otherwise a patch of 40 by 20,
    // control points included, gives 50 and 40.
    const auto orFour = [](int steps) { return steps > 0 ? steps : 4; };
    return {orFour(width + height / 2), orFour(height + width / 2)};
}

void ApplyShape(Screen& screen, ScreenShape shape) {
    std::array<Point, 4> positions;
    std::ranges::transform(screen, positions.begin(), &CQuadCorner::position);
    const auto [corners, vec1, vec2] = MakeOutline(shape, Bounds(positions));

    const auto setVectors = [&screen](size_t k, Point first, Point second) {
        screen[k].vec1 = Point16::Saturated(first);
        screen[k].vec2 = Point16::Saturated(second);
    };
    // The bounds were taken from the old positions, so the corners may be overwritten from here
    // on.
    PlaceCorners(screen, corners);
    setVectors(kUpperLeft, vec1, vec2);
    // Mirroring about one axis reverses the way round the outline, so vec1 and vec2 trade places.
    // The lower right corner is mirrored about both axes and keeps their order.
    setVectors(kLowerLeft, {vec2.x, -vec2.y}, {vec1.x, -vec1.y});
    setVectors(kLowerRight, -vec1, -vec2);
    setVectors(kUpperRight, {-vec2.x, vec2.y}, {-vec1.x, vec1.y});
}

}  // namespace lumox::anim
