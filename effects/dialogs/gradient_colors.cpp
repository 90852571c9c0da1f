/*
 * Converts between colours and three channel levels from 0 to 100 under the models RGB, HSV and
 * CMY. CMY is handled as the complement of RGB.
 */
#include "effects/dialogs/gradient_colors.h"

#include <algorithm>

#include "effects/framework/effect_utils.h"

namespace lumox::fx {
namespace {

// Both directions round down, so a round trip can lose a level: 50 gives 127, which gives 49.
int ToByte(int level) {
    return level * 255 / 100;
}

int ToLevel(int byte) {
    return byte * 100 / 255;
}

COLORREF Complement(COLORREF color) {
    return color ^ kWhite;
}

COLORREF Mix(ColorModel model, const ChannelLevels& levels, int hue) {
    if (model == ColorModel::Hsv) return HsvToRgb({hue, levels[1], ToByte(levels[2])});
    const COLORREF color = RGB(ToByte(levels[0]), ToByte(levels[1]), ToByte(levels[2]));
    return model == ColorModel::Rgb ? color : Complement(color);
}

}  // namespace

ColorModel ToColorModel(int stored) {
    const auto model = static_cast<ColorModel>(stored);
    // A number that names no model falls back to CMY.
    return model == ColorModel::Rgb || model == ColorModel::Hsv ? model : ColorModel::Cmy;
}

COLORREF LevelsToColor(ColorModel model, const ChannelLevels& levels) {
    return Mix(model, levels, levels[0] * 360 / 100);
}

COLORREF LevelsToRampColor(ColorModel model, const ChannelLevels& levels) {
    // As a float, 3.6 is slightly too small, so level 100 gives hue 359 here but 360 in
    // LevelsToColor.
    constexpr double kDegreesPerLevel = 3.6F;
    return Mix(model, levels, static_cast<int>(levels[0] * kDegreesPerLevel));
}

ChannelLevels ColorToLevels(ColorModel model, COLORREF color) {
    if (model == ColorModel::Hsv) {
        const Hsv hsv = RgbToHsv(color);
        // A negative hue counts as 0.
        return {std::max(hsv.hue, 0) * 100 / 360, hsv.saturation, ToLevel(hsv.value)};
    }
    if (model == ColorModel::Cmy) color = Complement(color);
    return {ToLevel(GetRValue(color)), ToLevel(GetGValue(color)), ToLevel(GetBValue(color))};
}

}  // namespace lumox::fx
