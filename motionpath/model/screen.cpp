/*
 * Places, moves, turns, scales and blends the four corners that a node carries. Corner positions
 * are stored in the editing space, not relative to the node, so moving the node has to carry them
 * along, while edge vectors are offsets from their corner. Turning and the turned blend go through
 * the node's own frame and back. Places worked out here are saturated to 16 bits when stored.
 */
#include "motionpath/model/screen.h"

#include <cstdlib>

#include "motionpath/model/path_geometry.h"

namespace lumox {
namespace {

constexpr Size kNewScreenSize{40, 30};
constexpr int kMaxCornerReach = 500;
constexpr int kSnapDistance = 7;

Point Mean(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

Point Scaled(Point vector, int percent) {
    return {vector.x * percent / 100, vector.y * percent / 100};
}

// Builds a corner from the new places of its three points. `place` gets a function that finds the point on any corner.
template <class Place>
CQuadCorner PlaceCorner(Place place) {
    // Edge vectors go through place as the end points they reach, because a vector alone cannot be
    // put through a mapping that has an origin. The new corner is subtracted again afterwards.
    const Point position = place([](const CQuadCorner& corner) { return Point(corner.position); });
    const Point end1 = place([](const CQuadCorner& corner) { return Point(corner.position) + corner.vec1; });
    const Point end2 = place([](const CQuadCorner& corner) { return Point(corner.position) + corner.vec2; });
    return {Point16::Saturated(position), Point16::Saturated(end1 - position), Point16::Saturated(end2 - position)};
}

}  // namespace

void ResetScreen(CPathNode& node) {
    node.corners[kUpperLeft] = {.vec1 = {10, -10}, .vec2 = {-10, 10}};
    node.corners[kLowerLeft] = {.vec1 = {-10, -10}, .vec2 = {10, 10}};
    node.corners[kLowerRight] = {.vec1 = {-10, 10}, .vec2 = {10, -10}};
    node.corners[kUpperRight] = {.vec1 = {10, 10}, .vec2 = {-10, -10}};
    PlaceCorners(node.corners,
                 Rect::At(node.position, {}).Inflated(kNewScreenSize.width / 2, kNewScreenSize.height / 2));
    node.transform->scale = kIdentityTransform.scale;
    node.transform->rotation = {};
}

void PlaceCorners(Screen& screen, const Rect& bounds) {
    screen[kUpperLeft].position = Point16::Saturated({bounds.left, bounds.top});
    screen[kLowerLeft].position = Point16::Saturated({bounds.left, bounds.bottom});
    screen[kLowerRight].position = Point16::Saturated({bounds.right, bounds.bottom});
    screen[kUpperRight].position = Point16::Saturated({bounds.right, bounds.top});
}

void MoveNode(CPathNode& node, Point by) {
    node.position = Point16::Saturated(by + node.position);
    for (CQuadCorner& corner : node.corners) corner.position = Point16::Saturated(by + corner.position);
}

void TurnScreen(CPathNode& node, float radians) {
    // The corners still lie as the old rotation put them, so that rotation is copied before it is
    // overwritten. Undoing the new angle instead would leave the screen where it was.
    CTransformRecord transformBefore = *node.transform;
    const CPathNode before{.transform = &transformBefore, .position = node.position};
    node.transform->rotation.z = radians;
    for (CQuadCorner& corner : node.corners) {
        corner = PlaceCorner([&](auto pointOf) { return RotatePoint(UnrotatePoint(pointOf(corner), before), node); });
    }
}

int ResizeScreen(CPathNode& node, int percent) {
    int refused = 0;
    for (CQuadCorner& corner : node.corners) {
        // At 150 percent a reach of (20, -15) becomes (30, -22), as the division drops the
        // fraction. A corner is refused when either coordinate would pass 500 from the node.
        const Point reach = Scaled(Point(corner.position) - node.position, percent);
        if (PointNear(reach, {}, kMaxCornerReach)) {
            corner.position = Point16::Saturated(reach + node.position);
        } else {
            ++refused;
        }
        corner.vec1 = Point16::Saturated(Scaled(corner.vec1, percent));
        corner.vec2 = Point16::Saturated(Scaled(corner.vec2, percent));
    }
    return refused;
}

// Corners on an upright edge share x and those on a level edge share y, so the upper left takes x
// from the lower left and y from the upper right. A gap of 6 snaps, and one of 7 stays.
void SnapCorner(Screen& screen, size_t corner) {
    Point16& position = screen[corner].position;
    const int16_t x = screen[CornerAboveOrBelow(corner)].position.x;
    const int16_t y = screen[CornerBeside(corner)].position.y;
    if (std::abs(position.x - x) < kSnapDistance) position.x = x;
    if (std::abs(position.y - y) < kSnapDistance) position.y = y;
}

void TieCornerVectors(Screen& screen, const CornerStyles& styles, VectorStyle style) {
    for (size_t k = 0; k < screen.size(); ++k) {
        if (styles[k] == style) TieVectors(screen[k].vec1, screen[k].vec2, style);
    }
}

// The node needs both neighbours, and its own position and rotation must be set beforehand, since
// the mean is turned back into the editing space with them.
void BlendTurnedScreen(CPathNode& node) {
    const CPathNode& before = *node.prev;
    const CPathNode& after = *node.next;
    for (size_t k = 0; k < node.corners.size(); ++k) {
        node.corners[k] = PlaceCorner([&](auto pointOf) {
            const Point mean = Mean(UnrotatePoint(pointOf(before.corners[k]), before),
                                    UnrotatePoint(pointOf(after.corners[k]), after));
            return RotatePoint(mean, node);
        });
    }
}

void BlendUprightScreen(CPathNode& node) {
    // This comes first because it overwrites the corners whole; the loop then replaces only their
    // positions.
    ResetScreen(node);
    for (size_t k = 0; k < node.corners.size(); ++k) {
        const auto reach = [k](const CPathNode& from) { return Point(from.corners[k].position) - from.position; };
        node.corners[k].position = Point16::Saturated(Mean(reach(*node.prev), reach(*node.next)) + node.position);
    }
}

}  // namespace lumox
