// Between a colour and the heights of the Gradient Wizard's three colour curves.
#pragma once

#include <array>

#include "platform/base/color.h"

namespace lumox::fx {

enum class ColorModel { Rgb, Hsv, Cmy };

// As a keyframe holds it. Any value that names no model counts as CMY.
ColorModel ToColorModel(int stored);

// In percent, 0..100, in the order of the model's name.
using ChannelLevels = std::array<int, 3>;

COLORREF LevelsToColor(ColorModel model, const ChannelLevels& levels);
// The same, except that the ramp's hues are scaled in single precision, which puts every fifth a degree lower.
COLORREF LevelsToRampColor(ColorModel model, const ChannelLevels& levels);
// A grey has the hue 0.
ChannelLevels ColorToLevels(ColorModel model, COLORREF color);

}  // namespace lumox::fx
