// The records of a motion path, as the host, the animation dialogs and the filter engine share them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace lumox {

// A corner of the moving screen. Its position is in the editing space; its edge control vectors are relative to it.
struct CQuadCorner {
    Point16 position;
    Point16 vec1;
    Point16 vec2;

    friend constexpr bool operator==(const CQuadCorner&, const CQuadCorner&) = default;
};
static_assert(sizeof(CQuadCorner) == 12);

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

// How the screen or cel stands at a node.
struct CTransformRecord {
    Vector3 translation;
    Vector3 scale;      // 1 leaves the size unchanged
    Vector3 rotation;   // radians about each axis; z turns in the plane of the picture
    float keyTime = 0;  // the node's place in the effect's duration, 0 to 1
    std::array<std::array<float, 3>, 3> matrix{};

    friend constexpr bool operator==(const CTransformRecord&, const CTransformRecord&) = default;
};
static_assert(sizeof(CTransformRecord) == 76);

// The settings of a whole path.
struct PathHeader {
    void* model = nullptr;  // not owned
    int32_t reserved = 0;
    int32_t startTime = 0;  // milliseconds
    int32_t endTime = 0;
    int16_t unused = 0;
    int16_t mode = 0;  // screen animation: a `QuadMapMode`; cel animation: frames a cel
    int16_t celWidth = 0;
    int16_t celHeight = 0;
    COLORREF keyColor = 0;
    int16_t celCount = 0;
    std::array<CTransformRecord*, 3> modelTransforms{};  // not owned; copies share them
};

// The bits of `CPathNode::flags`.
inline constexpr uint16_t kNodeFirst = 0x0002;
inline constexpr uint16_t kNodeLast = 0x0004;
inline constexpr uint16_t kNodeClosed = 0x0008;  // with kNodeFirst: a segment leads back from the last node
inline constexpr uint16_t kNodeStyleMask = 0x0300;
inline constexpr uint16_t kNodeSymmetric = 0x0000;
inline constexpr uint16_t kNodeSmooth = 0x0100;
inline constexpr uint16_t kNodeCorner = 0x0200;
inline constexpr uint16_t kNodeCurvedLink = 0x8000;  // in a mesh

// A key position. A path is known by its first node, and its links end in null even when it is closed.
struct CPathNode {
    CPathNode* next = nullptr;
    CPathNode* prev = nullptr;
    CPathNode* nextPath = nullptr;  // on a first node, the neighbours in a mesh of paths; not owned
    CPathNode* prevPath = nullptr;
    PathHeader* header = nullptr;  // on the first node only
    CTransformRecord* transform = nullptr;
    Point16 position;  // in the editing space, y growing downward
    Point16 in;        // control vectors, relative to `position`: toward the previous node,
    Point16 out;       // the next node,
    Point16 up;        // the previous path
    Point16 down;      // and the next path
    uint16_t flags = 0;
    std::array<CQuadCorner, 4> corners{};  // upper left, lower left, lower right, upper right
};

// Frees `first` and the nodes after it, with their transforms and the header. Accepts null.
void FreeMotionPath(CPathNode* first);

struct MotionPathDeleter {
    void operator()(CPathNode* first) const { FreeMotionPath(first); }
};
using MotionPathPtr = std::unique_ptr<CPathNode, MotionPathDeleter>;

// A deep copy of the path that starts at `first`; null for null.
MotionPathPtr CloneMotionPath(const CPathNode* first);

}  // namespace lumox
