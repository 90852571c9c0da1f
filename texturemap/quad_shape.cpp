/*
 * Sorts a quadrilateral into a shape the scan can handle and rearranges its corners to suit.
 * Degenerate cases are taken out first: collapsed shapes, then two corners close together, then
 * three nearly in line. What is left is told apart by which diagonals or opposite sides cross. The
 * turn is recorded with the new corner order so that the source can be turned the same way.
 */
#include "texturemap/quad_shape.h"

#include <algorithm>

#include "texturemap/grid_path.h"
#include "texturemap/plane_geometry.h"

namespace lumox::warp {
namespace {

constexpr float kThinHeight = 3;

QuadShape Turned(const Corners& c, Turn turn, std::optional<Walk> triangleWalk = std::nullopt) {
    switch (turn) {
        case Turn::Back: return {{c[3], c[0], c[1], c[2]}, turn, triangleWalk};
        case Turn::Forward: return {{c[1], c[2], c[3], c[0]}, turn, triangleWalk};
        case Turn::Swapped: return {{c[0], c[3], c[2], c[1]}, turn, triangleWalk};
        case Turn::Flipped: return {{c[3], c[2], c[1], c[0]}, turn, triangleWalk};
        case Turn::None: break;
    }
    return {c, turn, triangleWalk};
}

// Opposite corners together fold the outline onto itself, and two short opposite sides leave just
// a line. Either way there is no area to fill.
bool IsCollapsed(const Corners& c) {
    return PointsNear(c[0], c[2]) || PointsNear(c[1], c[3]) || (PointsNear(c[0], c[1]) && PointsNear(c[2], c[3])) ||
           (PointsNear(c[0], c[3]) && PointsNear(c[1], c[2]));
}

// A triangle's scan leaves out corner 2 when walking forward and corner 3 when reversed. Each case
// therefore moves one of the close pair there and keeps its partner as an end of the first side.
std::optional<QuadShape> WithTwoCornersTogether(const Corners& c) {
    if (PointsNear(c[2], c[3])) return Turned(c, Turn::Back, Walk::Reversed);
    if (PointsNear(c[0], c[3])) return Turned(c, Turn::None, Walk::Reversed);
    if (PointsNear(c[1], c[2])) return Turned(c, Turn::None, Walk::Forward);
    if (PointsNear(c[0], c[1])) return Turned(c, Turn::Back, Walk::Forward);
    return std::nullopt;
}

// Element k tells whether the three corners other than k are nearly in line.
using InLine = std::array<bool, 4>;

InLine CornersInLine(const Corners& c) {
    return {TriangleHeight(c[1], c[2], c[3]) < kThinHeight, TriangleHeight(c[0], c[2], c[3]) < kThinHeight,
            TriangleHeight(c[0], c[1], c[3]) < kThinHeight, TriangleHeight(c[0], c[1], c[2]) < kThinHeight};
}

// The corner opposite the one left out joins the other two in line. If it lies between them, it
// merely sits on a straight edge and the shape stays a quadrilateral. Otherwise the outline
// doubles back at it, and this spike is cut off to leave a triangle.
std::optional<QuadShape> WithThreeCornersInLine(const Corners& c, const InLine& inLineWithout) {
    const auto between = [&](int middle, int p, int q) { return !OutsideBox(c[p], c[q], c[middle]); };
    if (inLineWithout[2]) {
        if (between(1, 3, 0)) return Turned(c, Turn::Forward, Walk::Reversed);
        if (between(0, 3, 1)) return Turned(c, Turn::Forward);
        // Corners 0 and 3 trade places to put the spike, corner 0, at position 3, which a reversed
        // walk leaves out.
        if (between(3, 0, 1)) return Turned({c[3], c[1], c[2], c[0]}, Turn::None, Walk::Reversed);
    }
    if (inLineWithout[3]) {
        if (between(0, 1, 2)) return Turned(c, Turn::Back, Walk::Forward);
        if (between(1, 0, 2)) return Turned(c, Turn::Back);
        // Here corner 1 is the spike and moves to position 2, which a forward walk leaves out.
        if (between(2, 0, 1)) return Turned({c[0], c[2], c[1], c[3]}, Turn::None, Walk::Forward);
    }
    if (inLineWithout[0]) {
        if (between(1, 3, 2)) return Turned(c, Turn::None, Walk::Forward);
        if (between(2, 3, 1)) return Turned(c, Turn::None);
        if (between(3, 2, 1)) return Turned(c, Turn::Back, Walk::Reversed);
    }
    if (inLineWithout[1]) {
        if (between(0, 3, 2)) return Turned(c, Turn::None, Walk::Reversed);
        if (between(3, 0, 2)) return Turned(c, Turn::None);
        if (between(2, 0, 3)) return Turned(c, Turn::Forward, Walk::Forward);
    }
    return std::nullopt;
}

// The longest side comes first.
QuadShape Convex(const Corners& c) {
    // Sides this close to the longest count as equal and the first of them wins, so a square keeps
    // its corner order. Sides of 50, 100, 50 and 100 choose the second, hence `Forward`.
    constexpr float kEqualLengths = 0.01F;
    constexpr std::array kTurnForSide{Turn::None, Turn::Forward, Turn::Flipped, Turn::Back};
    const std::array sides{CornerDistance(c[0], c[1]), CornerDistance(c[1], c[2]), CornerDistance(c[2], c[3]),
                           CornerDistance(c[3], c[0])};
    const auto isLongest = [longest = std::ranges::max(sides)](float side) { return longest - side < kEqualLengths; };
    return Turned(c, kTurnForSide[std::ranges::find_if(sides, isLongest) - sides.begin()]);
}

std::optional<QuadShape> Crossed(const Corners& c, Turn turn, std::optional<Point> crossing) {
    // The crossing must also be found on the pixel paths, which the float test before this call
    // does not ensure. Without it the shape is not drawn.
    if (!crossing) return std::nullopt;
    QuadShape shape = Turned(c, turn);
    shape.crossing = crossing;
    return shape;
}

// When two opposite corners lie on one side of the other diagonal, the nearer one is the notch.
// Each turn puts it at position 2 or 3, away from the first side. With (0, 0), (10, 10), (0, 20)
// and (4, 10), corner 1 is 10 from the diagonal and corner 3 is 4, so the order stays.
std::optional<QuadShape> Concave(const Corners& c) {
    const auto distance = [&](int corner, int p, int q) { return DistanceToLine(c[p], c[q], c[corner]); };
    if (SameSideOfLine(c[0], c[2], c[3], c[1]))
        return Turned(c, distance(1, 0, 2) > distance(3, 0, 2) ? Turn::None : Turn::Back);
    if (SameSideOfLine(c[1], c[3], c[0], c[2]))
        return Turned(c, distance(0, 1, 3) > distance(2, 1, 3) ? Turn::None : Turn::Forward);
    return std::nullopt;
}

}  // namespace

std::optional<QuadShape> ClassifyQuad(const Corners& corners) {
    if (IsCollapsed(corners)) return std::nullopt;
    if (auto triangle = WithTwoCornersTogether(corners)) return triangle;

    const InLine inLine = CornersInLine(corners);
    if (std::ranges::count(inLine, false) == 0) return std::nullopt;
    if (auto shape = WithThreeCornersInLine(corners, inLine)) return shape;

    const auto [c0, c1, c2, c3] = corners;
    if (SegmentsCross(c0, c2, c1, c3)) return Convex(corners);
    if (SegmentsCross(c1, c2, c0, c3)) return Crossed(corners, Turn::None, PathsMeet(c1, c2, c0, c3));
    // `Swapped` makes the crossing sides those from 0 to 3 and from 1 to 2, as in the case above,
    // so the scan's lines run between them.
    if (SegmentsCross(c0, c1, c2, c3)) return Crossed(corners, Turn::Swapped, PathsMeet(c0, c1, c3, c2));
    return Concave(corners);
}

}  // namespace lumox::warp
