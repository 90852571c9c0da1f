/*
 * Edits whole paths by walking the chain from its first node and rewriting values in place. Both
 * flips describe themselves as a `Mirror` and share one walk, and the reversal swaps values
 * between nodes while the links stay put. Doubling and halving belong together: the first returns
 * a record, keyed by node address, that the second uses to restore untouched values.
 */
#include "motionpath/model/path_commands.h"

#include <utility>

#include "motionpath/model/screen.h"
#include "platform/base/numeric.h"

namespace lumox {
namespace {

// A position p maps to origin + sign * p, while a vector takes only the sign. In a horizontal flip
// x = 40 goes to 320 - 40 = 280, and the vector (10, 0) becomes (-10, 0).
struct Mirror {
    Point sign;
    Point origin;               // where the origin's image lies
    size_t (*partner)(size_t);  // the corner that a corner changes places with

    Point16 OfVector(Point v) const { return Point16::Saturated({v.x * sign.x, v.y * sign.y}); }
    Point16 OfPosition(Point p) const { return Point16::Saturated(origin + OfVector(p)); }
};

void MirrorScreen(CPathNode& node, const Mirror& mirror) {
    node.transform->rotation.z = -node.transform->rotation.z;
    // The corners trade places, so they are read from a copy; otherwise the second of a pair would
    // read what the first has just written.
    const Screen before = node.corners;
    for (size_t k = 0; k < before.size(); ++k) {
        const CQuadCorner& partner = before[mirror.partner(k)];
        // The two vectors change places as well, because a mirror image runs round its outline the
        // other way.
        node.corners[k] = {mirror.OfPosition(partner.position), mirror.OfVector(partner.vec2),
                           mirror.OfVector(partner.vec1)};
    }
}

void MirrorPath(CPathNode& first, PathKind kind, const Mirror& mirror) {
    for (CPathNode& node : Linked(&first)) {
        node.position = mirror.OfPosition(node.position);
        node.in = mirror.OfVector(node.in);
        node.out = mirror.OfVector(node.out);
        if (kind == PathKind::Screen) MirrorScreen(node, mirror);
    }
}

// The coordinates that the full-screen editors scale. A cel path's corners are never shown, so they stay.
template <class Visit>
void ForEachCoordinate(CPathNode& node, PathKind kind, Visit visit) {
    const auto visitPoints = [&](std::initializer_list<Point16*> points) {
        for (Point16* p : points) {
            visit(p->x);
            visit(p->y);
        }
    };
    // `HalvePath` finds stored values by their place in this order, so a path must be halved with
    // the kind it was doubled with. A node has 10 coordinates here, and each corner of a screen
    // adds 6.
    visitPoints({&node.position, &node.in, &node.out, &node.up, &node.down});
    if (kind != PathKind::Screen) return;
    for (CQuadCorner& corner : node.corners) visitPoints({&corner.position, &corner.vec1, &corner.vec2});
}

}  // namespace

void MovePath(CPathNode& first, Point by) {
    for (CPathNode& node : Linked(&first)) MoveNode(node, by);
}

void FlipPathHorizontally(CPathNode& first, PathKind kind) {
    MirrorPath(first, kind, {{-1, 1}, {kEditArea.right, 0}, CornerBeside});
}

void FlipPathVertically(CPathNode& first, PathKind kind) {
    MirrorPath(first, kind, {{1, -1}, {0, kEditArea.bottom}, CornerAboveOrBelow});
}

void ReversePath(CPathNode& first, PathKind kind) {
    // Done for every node before the pairs are exchanged, so the middle node of an odd path, which
    // has no partner, is turned round too.
    for (CPathNode& node : Linked(&first)) std::swap(node.in, node.out);

    CPathNode* head = &first;
    CPathNode* tail = &Last(first);
    // Works inward from both ends: five nodes make two pairs, and the third keeps its place.
    for (int pairs = NodeNumber(*tail) / 2; pairs > 0; --pairs, head = head->next, tail = tail->prev) {
        std::swap(head->position, tail->position);
        std::swap(head->in, tail->in);
        std::swap(head->out, tail->out);
        if (kind != PathKind::Screen) continue;
        std::swap(head->transform->rotation.z, tail->transform->rotation.z);
        std::swap(head->corners, tail->corners);
    }
}

void CopyNodeToNext(CPathNode& node, PathKind kind) {
    if (!node.next) return;
    CPathNode& next = *node.next;
    next.position = node.position;
    // With both ends at one place and no vectors, the segment shrinks to a single point.
    node.out = next.in = {};
    if (kind != PathKind::Screen) return;
    next.transform->scale.x = node.transform->scale.x;
    next.transform->scale.y = node.transform->scale.y;
    next.transform->rotation.z = node.transform->rotation.z;
    next.corners = node.corners;
}

DoubledValues DoublePath(CPathNode& first, PathKind kind) {
    DoubledValues doubled;
    for (CPathNode& node : Linked(&first)) {
        std::vector<DoubledValues::Value>& values = doubled.nodes[&node];
        ForEachCoordinate(node, kind, [&](int16_t& value) {
            // The saturated result is stored too, so 20000 is remembered together with 32767.
            const int16_t before = std::exchange(value, Saturate<int16_t>(value * 2));
            values.push_back({before, value});
        });
    }
    return doubled;
}

void HalvePath(CPathNode& first, PathKind kind, const DoubledValues& doubled) {
    for (CPathNode& node : Linked(&first)) {
        // A node inserted in full screen has no values from before.
        const auto known = doubled.nodes.find(&node);
        size_t index = 0;
        ForEachCoordinate(node, kind, [&](int16_t& value) {
            const DoubledValues::Value* was = known == doubled.nodes.end() ? nullptr : &known->second[index++];
            // An untouched 32767 goes back to 20000, not 16383. An edited value is halved toward
            // zero, so 7 gives 3 and -7 gives -3.
            value = was && value == was->doubled ? was->before : static_cast<int16_t>(value / 2);
        });
    }
}

}  // namespace lumox
