// Motion paths: the space they lie in, how they are built, and the flags, styles and key times of their nodes.
#pragma once

#include <cstdint>

#include "motionpath/model/transform.h"
#include "rendershell/records/linked_range.h"
#include "rendershell/records/path_records.h"

namespace lumox {

// The editing space, and the output frame in the middle of it. The user sees coordinates relative to the frame.
inline constexpr Rect kEditArea{0, 0, 320, 240};
inline constexpr Rect kFrameArea{80, 60, 240, 180};

// What travels along a path. Only a screen has corners and turns.
enum class PathKind { Screen, Cel };

// How the two control vectors of a node, or of a screen's corner, are tied: opposite, on one line, or not at all.
enum class VectorStyle { Symmetric, Smooth, Corner };

inline constexpr int kNewVectorLength = 10;

// A node outside any path, without a header. Its vectors point left (in), right (out), up and down.
MotionPathPtr NewPathNode(Point position, uint16_t flags = 0, const CTransformRecord& transform = kIdentityTransform,
                          int vectorLength = kNewVectorLength);
// The same, with a header: the start of a path.
MotionPathPtr NewFirstNode(Point position, const CTransformRecord& transform = kIdentityTransform,
                           int vectorLength = kNewVectorLength);
// Links one node in after `previous`, whose path then owns it. No flag changes.
CPathNode& InsertNodeAfter(CPathNode& previous, MotionPathPtr node);
// Frees a node that has a neighbour on both sides.
void RemoveInnerNode(CPathNode& node);
// What an effect starts with: a straight run from left to right.
MotionPathPtr NewDefaultPath();

// Whether the dialogs can edit the path from `first`, as they can every path that a file gives: a header on the first
// node, a transform on every node, two nodes or more, finite values in the transforms (their matrices aside), and key
// times that lie in 0..1 and never go back.
bool IsSoundPath(const CPathNode& first);

CPathNode& First(CPathNode& node);
CPathNode& Last(CPathNode& node);
// 1 for the first node.
int NodeNumber(const CPathNode& node);
constexpr bool IsInner(const CPathNode& node) {
    return node.prev && node.next;
}

void SetOpen(CPathNode& first);
void SetClosed(CPathNode& first);
void SetLast(CPathNode& node);
bool IsClosed(const CPathNode& first);
bool IsFirst(const CPathNode& node);
bool IsLast(const CPathNode& node);

VectorStyle StyleOf(const CPathNode& node);
bool IsSymmetric(const CPathNode& node);
bool IsSmooth(const CPathNode& node);
void MakeCorner(CPathNode& node);
void MakeSymmetric(CPathNode& node);
void MakeSmooth(CPathNode& node);
// Makes the segments on both sides straight.
void AutoHandles(CPathNode& node);
// Changes a pair of control vectors so that they keep to `style`.
void TieVectors(Point16& first, Point16& second, VectorStyle style);

// A key time in whole percent, rounded down. What `KeyTimeOf` gives reads back the same.
int WholePercent(double keyTime);
float KeyTimeOf(int percent);
int KeyPercent(const CPathNode& node);
void SetKeyPercent(CPathNode& node, int percent);

}  // namespace lumox
