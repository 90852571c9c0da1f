#include "tests/effects/dialogs/effect_cases.h"

#include "resources/fxpanel/brightness_contrast.h"
#include "resources/fxpanel/channel_map.h"
#include "resources/fxpanel/color_balance.h"
#include "resources/fxpanel/color_offset.h"
#include "resources/fxpanel/flip.h"
#include "resources/fxpanel/mirror.h"
#include "resources/fxpanel/mosaic.h"
#include "resources/fxpanel/posterize.h"
#include "resources/fxpanel/single_value_effect.h"
#include "resources/fxpanel/twirl_lens_rotate.h"

namespace lumox::test {
namespace {

using Key = KeyframeRecord;
using Tables = ColorTables;

EffectCase SingleValue(EffectCode code, const char* caption, int initial, int max) {
    return {code,
            caption,
            {{&Key::param0, initial}},
            {},
            {{IDC_SINGLE_VALUE, IDC_SINGLE_VALUE_READOUT, &Key::param0, {0, max}}}};
}

}  // namespace

// In alphabetical order.
std::vector<EffectCase> EffectCases() {
    std::vector<EffectCase> cases;
    const auto add = [&](EffectCase row) { cases.push_back(std::move(row)); };

    add(SingleValue(EffectCode::BinaryColor, "Binary Color", 128, 255));
    add({.code = EffectCode::BrightnessContrast,
         .caption = "Brightness and Contrast",
         .sliders = {{IDC_BRIGHTNESS, IDC_BRIGHTNESS_READOUT, &Key::param0, {-100, 100}},
                     {IDC_CONTRAST, IDC_CONTRAST_READOUT, &Key::param1, {-100, 100}}},
         .choices = {{IDC_BRIGHTNESS_CHANNEL, &Tables::word3, 3, 3}}});
    add({.code = EffectCode::ChannelMap,
         .caption = "Channel Map",
         .defaults = {{&Key::param1, 1}, {&Key::param2, 2}},
         .choices = {{IDC_MAP_TO_RED, &Key::param0, 3, 3},
                     {IDC_MAP_TO_GREEN, &Key::param1, 2, 2},
                     {IDC_MAP_TO_BLUE, &Key::param2, 0, 0}}});
    add({.code = EffectCode::ColorBalance,
         .caption = "Color Balance",
         .defaults = {{&Key::param0, 100}, {&Key::param1, 100}, {&Key::param2, 100}},
         .sliders = {{IDC_BALANCE_RED, IDC_BALANCE_RED_READOUT, &Key::param0, {0, 200}},
                     {IDC_BALANCE_GREEN, IDC_BALANCE_GREEN_READOUT, &Key::param1, {0, 200}},
                     {IDC_BALANCE_BLUE, IDC_BALANCE_BLUE_READOUT, &Key::param2, {0, 200}}}});
    add({.code = EffectCode::ColorFilter, .caption = "Color Filter"});
    add({.code = EffectCode::ColorOffset,
         .caption = "Color Offset",
         .sliders = {{IDC_OFFSET_RED_H, IDC_OFFSET_RED_H_READOUT, &Key::param0, {-100, 100}},
                     {IDC_OFFSET_GREEN_H, IDC_OFFSET_GREEN_H_READOUT, &Key::param1, {-100, 100}},
                     {IDC_OFFSET_BLUE_H, IDC_OFFSET_BLUE_H_READOUT, &Key::param2, {-100, 100}},
                     {IDC_OFFSET_RED_V, IDC_OFFSET_RED_V_READOUT, &Key::param3, {100, -100}},
                     {IDC_OFFSET_GREEN_V, IDC_OFFSET_GREEN_V_READOUT, &Key::param4, {100, -100}},
                     {IDC_OFFSET_BLUE_V, IDC_OFFSET_BLUE_V_READOUT, &Key::param5, {100, -100}}}});
    add(SingleValue(EffectCode::Crystallize, "Crystallize", 25, 100));
    add({.code = EffectCode::Flip,
         .caption = "Flip",
         .choices = {{IDC_FLIP_VERTICAL, &Key::param9, 1}, {IDC_FLIP_BOTH, &Key::param9, 2}}});
    add({.code = EffectCode::Mirror,
         .caption = "Mirror",
         .choices = {{IDC_MIRROR_RIGHT, &Key::param9, 1},
                     {IDC_MIRROR_TOP, &Key::param9, 2},
                     {IDC_MIRROR_BOTTOM, &Key::param9, 3}}});
    add({.code = EffectCode::Mosaic,
         .caption = "Mosaic",
         .defaults = {{&Key::param0, 12}},
         .sliders = {{IDC_MOSAIC_SIZE, IDC_MOSAIC_SIZE_READOUT, &Key::param0, {1, 100}}},
         .choices = {{IDC_MOSAIC_SPECIAL, &Key::param9, 1}}});
    add({.code = EffectCode::Posterize,
         .caption = "Posterize",
         .defaults = {{&Key::param0, 2}},
         .sliders = {{IDC_POSTERIZE_LEVELS, IDC_POSTERIZE_LEVELS_READOUT, &Key::param0, {2, 256}}},
         .choices = {{IDC_POSTERIZE_CHANNEL, &Key::param9, 2, 2}}});
    add(SingleValue(EffectCode::Sharpen, "Sharpen", 50, 100));
    add(SingleValue(EffectCode::Smoothen, "Smoothen", 50, 100));
    add(SingleValue(EffectCode::Solarize, "Solarize", 50, 255));
    add({.code = EffectCode::TwirlLensRotate,
         .caption = "Twirl/Lens/Rotate",
         .defaults = {{&Key::param0, 16383},
                      {&Key::param1, 16383},
                      {&Key::param2, 50},
                      {&Key::param3, 8191},
                      {&Tables::word9, 1}},
         .otherDefaults = [](Key& key) { key.color0 = kYellow; },
         .sliders = {{IDC_TWIRL_STRENGTH, IDC_TWIRL_STRENGTH_READOUT, &Key::param2, {0, 100}},
                     {IDC_TWIRL_DISTANCE, IDC_TWIRL_DISTANCE_READOUT, &Tables::word0, {0, 100}},
                     {kTwirlRotation.angle, kTwirlRotation.angleReadout, &Key::param5, {-360, 360}},
                     {kTwirlRotation.turns, kTwirlRotation.turnsReadout, &Key::param5, {-3600, 3600}, {{-10, 10}}}},
         .choices = {{IDC_TWIRL_FITTED_LENS, &Key::param4, 1},
                     {IDC_TWIRL_CUSTOM_PINCH, &Key::param4, 2},
                     {IDC_TWIRL_PINCH, &Key::param4, 3},
                     {IDC_TWIRL_RECTANGULAR_PINCH, &Key::param4, 4},
                     {IDC_TWIRL_TWIRL, &Tables::word1, 1},
                     {IDC_TWIRL_SOLID_COLOR, &Tables::word9, 0}}});
    return cases;
}

}  // namespace lumox::test
