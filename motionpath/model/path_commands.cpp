#include "motionpath/model/path_commands.h"

#include <utility>

#include "motionpath/model/screen.h"

namespace lumox {
namespace {

struct Mirror {
    Point sign;
    Point origin;               // where the origin's image lies
    size_t (*partner)(size_t);  // the corner that a corner changes places with

    Point16 OfVector(Point v) const { return Point16::Saturated({v.x * sign.x, v.y * sign.y}); }
    Point16 OfPosition(Point p) const { return Point16::Saturated(origin + OfVector(p)); }
};

void MirrorScreen(CPathNode& node, const Mirror& mirror) {
    node.transform->rotation.z = -node.transform->rotation.z;
    const Screen before = node.corners;
    for (size_t k = 0; k < before.size(); ++k) {
        const CQuadCorner& partner = before[mirror.partner(k)];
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

void ScalePath(CPathNode& first, PathKind kind, int numerator, int denominator) {
    const auto scale = [=](std::initializer_list<Point16*> points) {
        for (Point16* p : points) {
            *p = Point16::Saturated({p->x * numerator / denominator, p->y * numerator / denominator});
        }
    };
    for (CPathNode& node : Linked(&first)) {
        scale({&node.position, &node.in, &node.out, &node.up, &node.down});
        if (kind != PathKind::Screen) continue;
        for (CQuadCorner& corner : node.corners) scale({&corner.position, &corner.vec1, &corner.vec2});
    }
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
    for (CPathNode& node : Linked(&first)) std::swap(node.in, node.out);

    CPathNode* head = &first;
    CPathNode* tail = &Last(first);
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
    node.out = next.in = {};
    if (kind != PathKind::Screen) return;
    next.transform->scale.x = node.transform->scale.x;
    next.transform->scale.y = node.transform->scale.y;
    next.transform->rotation.z = node.transform->rotation.z;
    next.corners = node.corners;
}

void DoublePath(CPathNode& first, PathKind kind) {
    ScalePath(first, kind, 2, 1);
}

void HalvePath(CPathNode& first, PathKind kind) {
    ScalePath(first, kind, 1, 2);
}

}  // namespace lumox
