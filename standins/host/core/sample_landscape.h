// The things in the sample clip, each as its colour at a place. Places are measured in picture heights from the top
// left corner, so the picture is 4/3 wide. The numbers in these functions were chosen by eye.
#pragma once

#include "standins/host/core/sample_paint.h"

namespace lumox::host {

inline constexpr float kWaterLine = 0.66F;
inline constexpr float kBalloonRadius = 0.105F;

// Sky, mountains and the far shore, above the water line.
Paint BackdropAt(float x, float y);
// The near bank, with its pines and flowers.
Glaze ForegroundAt(float x, float y);
// Measured in balloon radii from the middle of the envelope, which with its basket lies within -1..1 by -1..2.
Glaze BalloonAt(float x, float y);

}  // namespace lumox::host
