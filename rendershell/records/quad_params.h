// Where the texture mapper puts a picture, and how.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/geometry.h"

namespace lumox {

// A negative value maps as `QuadNearest`, and one above `Patch` as `Patch`.
enum class QuadMapMode : int16_t {
    QuadNearest = 0,
    QuadFiltered = 1,
    BoxNearest = 2,
    BoxFiltered = 3,
    BoxNearestAlias = 4,
    Patch = 5,
};

// One side of a patch: a cubic curve to the next edge's start. Its control points are `start + forward` and the next
// edge's `start + back`.
struct QuadEdge {
    Point16 start;
    Point16 back;
    Point16 forward;

    friend constexpr bool operator==(const QuadEdge&, const QuadEdge&) = default;
};

// A block of words that hangs on a keyframe. Some effects keep settings of their own in `words`; the mappers read it as
// eight points or, for a patch, as four edges and a grid. Positions are destination pixels, with y growing upward.
struct QuadParams {
    // For a quadrilateral the source's corners, then the destination's; for a box its projected vertices.
    static constexpr size_t kPointCount = 8;
    static constexpr size_t kFirstDestinationPoint = 4;
    static constexpr size_t kEdgeCount = 4;

    std::array<int16_t, 27> words{};

    constexpr Point16 GetPoint(size_t index) const { return {words[2 * index], words[2 * index + 1]}; }
    constexpr void SetPoint(size_t index, Point16 point) {
        words[2 * index] = point.x;
        words[2 * index + 1] = point.y;
    }

    constexpr QuadEdge GetEdge(size_t index) const {
        return {GetPoint(3 * index), GetPoint(3 * index + 1), GetPoint(3 * index + 2)};
    }
    constexpr void SetEdge(size_t index, const QuadEdge& edge) {
        SetPoint(3 * index, edge.start);
        SetPoint(3 * index + 1, edge.back);
        SetPoint(3 * index + 2, edge.forward);
    }

    // The number of grid points along edges 0 and 2 (x, or nu) and along edges 1 and 3 (y, or nv). The mapper replaces
    // a 0 by a number of its own choice.
    constexpr Point16 GetGrid() const { return GetPoint(3 * kEdgeCount); }
    constexpr void SetGrid(Point16 grid) { SetPoint(3 * kEdgeCount, grid); }

    friend constexpr bool operator==(const QuadParams&, const QuadParams&) = default;
};
static_assert(sizeof(QuadParams) == 54);

}  // namespace lumox
