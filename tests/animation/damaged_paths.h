// Paths that a host might hand to the animation entries, although no path file could hold them.
#pragma once

#include <cmath>
#include <string_view>
#include <tuple>
#include <vector>

#include "motionpath/model/path.h"

namespace lumox::test {

struct DamagedPath {
    std::string_view damage;
    void (*apply)(CPathNode& first);  // on a path of three nodes
};

inline CPathNode& NodeAt(CPathNode& first, int index) {
    return *std::next(Linked(&first).begin(), index);
}

inline void RemoveTransform(CPathNode& node) {
    delete node.transform;
    node.transform = nullptr;
}

inline const DamagedPath kDamagedPaths[] = {
    {"a first node without its header",
     [](CPathNode& first) {
         delete first.header;
         first.header = nullptr;
     }},
    {"a first node without its transform", [](CPathNode& first) { RemoveTransform(first); }},
    {"a later node without its transform", [](CPathNode& first) { RemoveTransform(NodeAt(first, 1)); }},
    {"a single node",
     [](CPathNode& first) {
         FreeMotionPath(first.next);
         first.next = nullptr;
         first.flags |= kNodeLast;
     }},
    {"key times that go back", [](CPathNode& first) { Last(first).transform->keyTime = 0.3F; }},
    {"a rotation that is not a number", [](CPathNode& first) { first.transform->rotation.z = std::nanf(""); }},
};

// Three nodes along the middle of the editing space: (100, 120), (160, 120) and (220, 120).
inline MotionPathPtr MakeThreeNodePath() {
    MotionPathPtr path = NewFirstNode({100, 120});
    CPathNode& middle = InsertNodeAfter(*path, NewPathNode({160, 120}));
    SetKeyPercent(middle, 50);
    SetKeyPercent(InsertNodeAfter(middle, NewPathNode({220, 120}, kNodeLast)), 100);
    return path;
}

inline MotionPathPtr MakeDamagedPath(const DamagedPath& damaged) {
    MotionPathPtr path = MakeThreeNodePath();
    damaged.apply(*path);
    return path;
}

// What a dialog might have changed of the host's path.
inline auto Fingerprint(const CPathNode* first) {
    std::vector<std::tuple<const CPathNode*, const PathHeader*, const CTransformRecord*, Point16, uint16_t>> nodes;
    for (const CPathNode& node : Linked(first)) {
        nodes.emplace_back(node.prev, node.header, node.transform, node.position, node.flags);
    }
    return nodes;
}

}  // namespace lumox::test
