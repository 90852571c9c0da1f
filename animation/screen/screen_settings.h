// The choices of the screen animation dialog that hold for every node.
#pragma once

#include <cstdint>

#include "motionpath/model/screen.h"
#include "rendershell/records/quad_params.h"

namespace lumox::anim {

// Straight edges, cubic edges, or a box. A .sa file stores this; an effect stores the `QuadMapMode`.
enum class EdgeMode : int16_t { Lines, Curve, Face };

constexpr EdgeMode EdgeModeOf(QuadMapMode mode) {
    if (mode < QuadMapMode::BoxNearest) return EdgeMode::Lines;
    return mode == QuadMapMode::Patch ? EdgeMode::Curve : EdgeMode::Face;
}

constexpr QuadMapMode MapModeOf(EdgeMode mode, bool filtered = false) {
    if (mode == EdgeMode::Lines) return filtered ? QuadMapMode::QuadFiltered : QuadMapMode::QuadNearest;
    return mode == EdgeMode::Curve ? QuadMapMode::Patch : QuadMapMode::BoxNearest;
}

struct ScreenSettings {
    EdgeMode edgeMode = EdgeMode::Lines;
    bool movieQuality = false;  // filters the preview of straight edges
    bool snapCorner = false;
    CornerStyles cornerStyles{VectorStyle::Corner, VectorStyle::Corner, VectorStyle::Corner, VectorStyle::Corner};
};

}  // namespace lumox::anim
