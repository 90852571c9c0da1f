// Decides whether and how a quadrilateral can be scanned.
#pragma once

#include <array>
#include <optional>

#include "platform/base/geometry.h"

namespace lumox::warp {

using Corners = std::array<Point, 4>;

// How the corners were rearranged. The scan turns the source to match.
enum class Turn {
    None,
    Back,     // 3, 0, 1, 2
    Forward,  // 1, 2, 3, 0
    Swapped,  // 0, 3, 2, 1
    Flipped,  // 3, 2, 1, 0
};

// Whether the scan's lines start on the side from corner 0 to corner 3, or on that from corner 1 to corner 2.
enum class Walk { Forward, Reversed };

struct QuadShape {
    Corners corners;  // the scan's lines run parallel to the side between the first two
    Turn turn = Turn::None;
    std::optional<Walk> triangleWalk;  // only for a triangle; other shapes leave the choice to the scan
    std::optional<Point> crossing;     // where two opposite sides cross

    friend bool operator==(const QuadShape&, const QuadShape&) = default;
};

// Nothing for a quadrilateral that is too thin, or of no shape that can be scanned.
std::optional<QuadShape> ClassifyQuad(const Corners& corners);

}  // namespace lumox::warp
