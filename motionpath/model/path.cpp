/*
 * Builds motion paths as doubly linked chains of nodes, and reads and changes what the nodes
 * carry: flags, control vectors and key times. A new node belongs to its `MotionPathPtr` until
 * `InsertNodeAfter` releases it into a chain. A node's style lives in its flags and shows in its
 * vectors, so the functions that make a node symmetric or smooth set the flags first and then pass
 * the vectors through `TieVectors`. Calling `TieVectors` alone leaves the flags as they were.
 */
#include "motionpath/model/path.h"

#include <cmath>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

constexpr int32_t kNewStartTime = 2000;
constexpr int32_t kNewEndTime = 4000;

// `bits` may lie outside `mask`: `SetOpen` clears one flag and sets another in a single call.
void SetFlags(CPathNode& node, uint16_t mask, uint16_t bits) {
    node.flags = static_cast<uint16_t>((node.flags & ~mask) | bits);
}

Point16 QuarterOfTheWay(const CPathNode& from, const CPathNode& to) {
    const Point way = Point(to.position) - from.position;
    return Point16::Saturated({way.x / 4, way.y / 4});
}

// Negating -32768 gives 32768, which does not fit in 16 bits, so the result is saturated.
Point16 Opposite(Point vector) {
    return Point16::Saturated(-vector);
}

// Projects both vectors onto the direction of their difference, which puts them on one line but
// lets each keep its own length along it. With (3, 5) and (3, -4) the difference is vertical, and
// they become (0, 5) and (0, -4).
void AlignVectors(Point16& first, Point16& second) {
    // Equal vectors have no difference to take a direction from; the length below would be zero.
    if (first == second) return;
    const float dx = static_cast<float>(first.x - second.x) * 0.5F;
    const float dy = static_cast<float>(first.y - second.y) * 0.5F;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length;
    const float uy = dy / length;
    for (Point16* vector : {&first, &second}) {
        const float along = static_cast<float>(vector->x) * ux + static_cast<float>(vector->y) * uy;
        *vector = {Saturate<int16_t>(along * ux), Saturate<int16_t>(along * uy)};
    }
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The matrix is left out: until `BuildMatrix` fills it, it holds whatever its creator left there, and is only carried.
bool IsFinite(const CTransformRecord& transform) {
    return IsFinite(transform.translation) && IsFinite(transform.scale) && IsFinite(transform.rotation) &&
           std::isfinite(transform.keyTime);
}

}  // namespace

MotionPathPtr NewPathNode(Point position, uint16_t flags, const CTransformRecord& transform, int vectorLength) {
    MotionPathPtr node(new CPathNode);
    // Each node gets a copy of its own, so changing one node's transform does not touch the shared
    // default.
    node->transform = new CTransformRecord(transform);
    node->position = Point16::Saturated(position);
    node->flags = flags;
    node->out = Point16::Saturated({vectorLength, 0});
    node->in = Opposite(node->out);
    node->down = Point16::Saturated({0, vectorLength});
    node->up = Opposite(node->down);
    return node;
}

MotionPathPtr NewFirstNode(Point position, const CTransformRecord& transform, int vectorLength) {
    MotionPathPtr node = NewPathNode(position, kNodeFirst, transform, vectorLength);
    node->header = new PathHeader{.startTime = kNewStartTime, .endTime = kNewEndTime};
    return node;
}

CPathNode& InsertNodeAfter(CPathNode& previous, MotionPathPtr node) {
    node->prev = &previous;
    node->next = previous.next;
    // The old follower must be linked back before `previous.next` is overwritten, as that is the
    // only way to reach it here.
    if (previous.next) previous.next->prev = node.get();
    previous.next = node.release();
    return *previous.next;
}

void RemoveInnerNode(CPathNode& node) {
    node.prev->next = node.next;
    node.next->prev = node.prev;
    // Cuts the node off from the rest of the path, which must outlive it.
    node.next = nullptr;
    FreeMotionPath(&node);
}

MotionPathPtr NewDefaultPath() {
    constexpr Vector3 kFullSize = kIdentityTransform.scale;
    MotionPathPtr path = NewFirstNode({40, 120}, {.scale = kFullSize, .rotation = {0, 45, 0}, .keyTime = 0});
    InsertNodeAfter(*path,
                    NewPathNode({280, 120}, kNodeLast, {.scale = kFullSize, .rotation = {0, -45, 30}, .keyTime = 1}));
    return path;
}

bool IsSoundPath(const CPathNode& first) {
    if (!first.header || !first.next) return false;
    float earliest = 0;
    for (const CPathNode& node : Linked(&first)) {
        const CTransformRecord* transform = node.transform;
        // A NaN key time would pass both comparisons, so the finite test is what rejects it. Equal
        // key times in a row are allowed.
        if (!transform || !IsFinite(*transform) || transform->keyTime < earliest || transform->keyTime > 1)
            return false;
        earliest = transform->keyTime;
    }
    return true;
}

CPathNode& First(CPathNode& node) {
    CPathNode* first = &node;
    while (first->prev) first = first->prev;
    return *first;
}

CPathNode& Last(CPathNode& node) {
    CPathNode* last = &node;
    while (last->next) last = last->next;
    return *last;
}

int NodeNumber(const CPathNode& node) {
    int number = 1;
    for (const CPathNode* before = node.prev; before; before = before->prev) ++number;
    return number;
}

void SetOpen(CPathNode& first) {
    SetFlags(first, kNodeClosed, kNodeFirst);
}

void SetClosed(CPathNode& first) {
    first.flags |= kNodeFirst | kNodeClosed;
}

void SetLast(CPathNode& node) {
    // Only adds the mark: a node that was last before keeps its own.
    node.flags |= kNodeLast;
}

bool IsClosed(const CPathNode& first) {
    return IsFirst(first) && (first.flags & kNodeClosed);
}

bool IsFirst(const CPathNode& node) {
    return node.flags & kNodeFirst;
}

bool IsLast(const CPathNode& node) {
    return node.flags & kNodeLast;
}

VectorStyle StyleOf(const CPathNode& node) {
    if (IsSymmetric(node)) return VectorStyle::Symmetric;
    return IsSmooth(node) ? VectorStyle::Smooth : VectorStyle::Corner;
}

bool IsSymmetric(const CPathNode& node) {
    return (node.flags & kNodeStyleMask) == kNodeSymmetric;
}

bool IsSmooth(const CPathNode& node) {
    return (node.flags & kNodeStyleMask) == kNodeSmooth;
}

void MakeCorner(CPathNode& node) {
    // The vectors stay as they are, since a corner puts no tie on them.
    SetFlags(node, kNodeStyleMask, kNodeCorner);
}

void MakeSymmetric(CPathNode& node) {
    SetFlags(node, kNodeStyleMask, kNodeSymmetric);
    TieVectors(node.in, node.out, VectorStyle::Symmetric);
}

void MakeSmooth(CPathNode& node) {
    SetFlags(node, kNodeStyleMask, kNodeSmooth);
    TieVectors(node.in, node.out, VectorStyle::Smooth);
}

void AutoHandles(CPathNode& node) {
    MakeCorner(node);
    if (node.next) {
        // The neighbour's facing vector is set without regard to its other one, so a symmetric or
        // smooth style would no longer hold there.
        MakeCorner(*node.next);
        // Both control points end up on the line between the nodes: with the next node 40 to the
        // right, `out` is (10, 0) and its `in` is (-10, 0).
        node.out = QuarterOfTheWay(node, *node.next);
        node.next->in = Opposite(node.out);
    }
    if (node.prev) {
        MakeCorner(*node.prev);
        node.in = QuarterOfTheWay(node, *node.prev);
        node.prev->out = Opposite(node.in);
    }
}

void TieVectors(Point16& first, Point16& second, VectorStyle style) {
    if (style == VectorStyle::Smooth) AlignVectors(first, second);
    if (style != VectorStyle::Symmetric) return;
    // Half the difference serves both sides: (-10, 0) and (4, 6) become (-7, -3) and (7, 3). Two
    // equal vectors cancel out to zero.
    first = Point16::Saturated({(first.x - second.x) / 2, (first.y - second.y) / 2});
    second = Opposite(first);
}

int WholePercent(double keyTime) {
    // As a float, many a whole percent lies a hair below itself.
    constexpr double kFloatSlack = 1e-4;
    // The float nearest 0.29 is about 0.28999999, which would drop to 28 percent; the slack lifts
    // the product just past 29.
    return Saturate<int16_t>(keyTime * 100 + kFloatSlack);
}

float KeyTimeOf(int percent) {
    return static_cast<float>(percent * 0.01);
}

int KeyPercent(const CPathNode& node) {
    return WholePercent(node.transform->keyTime);
}

void SetKeyPercent(CPathNode& node, int percent) {
    // The neighbours' key times are not looked at. The caller must keep the percentage between
    // theirs and within 0 to 100, or `IsSoundPath` will refuse the path.
    node.transform->keyTime = KeyTimeOf(percent);
}

}  // namespace lumox
