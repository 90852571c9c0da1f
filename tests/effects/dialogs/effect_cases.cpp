/*
 * Builds a table that describes the dialogs of the effects: what a new effect holds, which ends
 * its sliders reach and what its other controls store. Small helpers supply rows or parts of rows
 * that several effects share, and EffectCases collects them into one vector. A control that cannot
 * be used at once carries a script that prepares the dialog first. The words of a row name places
 * in the keyframe, its colour tables or its quad parameters, so a changed default or storage place
 * has to be changed here too.
 */
#include "tests/effects/dialogs/effect_cases.h"

#include <algorithm>
#include <numeric>

#include "resources/fxpanel/blur.h"
#include "resources/fxpanel/border_shadow.h"
#include "resources/fxpanel/brightness_contrast.h"
#include "resources/fxpanel/channel_map.h"
#include "resources/fxpanel/chroma_keying.h"
#include "resources/fxpanel/color_balance.h"
#include "resources/fxpanel/color_offset.h"
#include "resources/fxpanel/color_replacement.h"
#include "resources/fxpanel/cut_out.h"
#include "resources/fxpanel/displacement.h"
#include "resources/fxpanel/emboss.h"
#include "resources/fxpanel/flip.h"
#include "resources/fxpanel/gradient_wizard.h"
#include "resources/fxpanel/highlight.h"
#include "resources/fxpanel/kaleidoscope.h"
#include "resources/fxpanel/lens_reflection.h"
#include "resources/fxpanel/mirror.h"
#include "resources/fxpanel/mosaic.h"
#include "resources/fxpanel/noise_color.h"
#include "resources/fxpanel/noise_diffusion.h"
#include "resources/fxpanel/page_effect.h"
#include "resources/fxpanel/pan_zoom.h"
#include "resources/fxpanel/pointillist.h"
#include "resources/fxpanel/posterize.h"
#include "resources/fxpanel/rectangular_polar.h"
#include "resources/fxpanel/repetition.h"
#include "resources/fxpanel/shading.h"
#include "resources/fxpanel/single_value_effect.h"
#include "resources/fxpanel/star_highlight.h"
#include "resources/fxpanel/texturize.h"
#include "resources/fxpanel/title_generator.h"
#include "resources/fxpanel/trailing_effect.h"
#include "resources/fxpanel/transparency.h"
#include "resources/fxpanel/twirl_lens_rotate.h"
#include "resources/fxpanel/water_drop.h"
#include "resources/fxpanel/wave.h"
#include "tests/effects/support/packed_curves.h"

namespace lumox::test {
namespace {

using Key = KeyframeRecord;
using Tables = ColorTables;

// The id is captured by value because the returned script runs long after this call has ended.
Script Clicking(int id) {
    return [id](DialogDriver& dialog) { dialog.Click(id); };
}

// The members are given by position: the empty braces stand for the extra defaults, which these
// effects do not need. The value lives in param0, runs from 0 to max and is shown as stored.
EffectCase SingleValue(EffectCode code, const char* caption, int initial, int max) {
    return {code,
            caption,
            {{&Key::param0, initial}},
            {},
            {{IDC_SINGLE_VALUE, IDC_SINGLE_VALUE_READOUT, &Key::param0, {0, max}}}};
}

// Color Pass and Color Replacement have the same defaults and controls. Both choice rows name the
// one check box, as a click turns both flags round: word1 goes from 1 to 0 and word2 from 0 to 1.
EffectCase ColorReplacement(EffectCode code, const char* caption) {
    return {.code = code,
            .caption = caption,
            .defaults = {{&Tables::word0, 30}, {&Tables::word1, 1}, {&Tables::word4, 50}},
            .otherDefaults =
                [](Key& key) {
                    key.color1 = kRed;
                    key.color2 = kBlue;
                },
            .sliders = {{IDC_REPLACE_COLOR_TOLERANCE, IDC_REPLACE_COLOR_READOUT, &Tables::word0, {0, 180}},
                        {IDC_REPLACE_SATURATION_TOLERANCE, IDC_REPLACE_SATURATION_READOUT, &Tables::word4, {0, 100}}},
            .choices = {{IDC_REPLACE_OPTION, &Tables::word1, 0}, {IDC_REPLACE_OPTION, &Tables::word2, 1}}};
}

// Shared by the effects that can fill uncovered edges with a colour; the colour starts as yellow
// even while that option is off.
void SetYellowEdge(Key& key) {
    key.color0 = kYellow;
}

// The four blur codes share one dialog, so they share one row. A script comes first where the
// control depends on the type: the angle needs motion blur, and the direction needs a radial one.
// The centre, 16383, is half of the full scale of 32767.
EffectCase Blur(EffectCode code) {
    return {
        .code = code,
        .caption = "Blur",
        .defaults = {{&Key::param0, 16383}, {&Key::param1, 16383}, {&Key::param2, 50}, {&Tables::word9, 2}},
        .otherDefaults = SetYellowEdge,
        .sliders = {{IDC_BLUR_STRENGTH, IDC_BLUR_STRENGTH_READOUT, &Key::param2, {0, 100}},
                    {IDC_BLUR_ANGLE,
                     IDC_BLUR_ANGLE_READOUT,
                     &Key::param3,
                     {-360, 360},
                     {},
                     Animated,
                     Clicking(IDC_BLUR_MOTION)}},
        .choices = {{IDC_BLUR_COUNTERCLOCKWISE_OR_OUT, &Key::param4, 1, {}, WholeClip, Clicking(IDC_BLUR_RADIAL_ZOOM)},
                    {IDC_BLUR_SOLID_COLOR, &Tables::word9, 0}}};
}

// Both sliders write param3 in degrees. The angle covers one turn either way, and the turns slider
// covers ten: 3600 is stored and 10 is shown. The radius of 8191 is a quarter of the full scale,
// or 100 pixels on a diagonal of 400.
EffectCase RectangularPolar(EffectCode code) {
    constexpr TurnsAndAngleIds kOffset = kPolarAngleOffset;
    return {.code = code,
            .caption = "Rectangular-Polar",
            .defaults = {{&Key::param0, 16383}, {&Key::param1, 16383}, {&Key::param2, 8191}},
            .sliders = {{kOffset.angle, kOffset.angleReadout, &Key::param3, {-360, 360}},
                        {kOffset.turns, kOffset.turnsReadout, &Key::param3, {-3600, 3600}, {{-10, 10}}}}};
}

// The two ends of a range start out equal, and each stops at the other.
EffectCase Wave() {
    // The direction has to be changed before a slider is touched; otherwise the drag would land in
    // the horizontal values.
    const Script vertical = [](DialogDriver& dialog) { dialog.Select(IDC_WAVE_DIRECTION, 1); };
    // The vertical largest intensity starts at 0 and would hold the smallest one there. Dragging
    // it to 100 first gives the smallest its full range. The direction comes before the drag for
    // the same reason as above.
    const Script roomyVertical = [=](DialogDriver& dialog) {
        vertical(dialog);
        dialog.DragSliderToEnd(IDC_WAVE_MAX_INTENSITY);
    };
    // These sliders differ in little but id, field and ends, so the helper fills in the rest: the
    // readout shows the stored number, and the value holds for the whole clip. The prepare script
    // is moved into the row.
    const auto slider = [](int id, int readoutId, WordField field, std::pair<int, int> ends, Script prepare = {}) {
        return SliderCase{id, readoutId, field, ends, {}, WholeClip, std::move(prepare)};
    };
    // The horizontal intensities both start at 25, so the largest runs from 25 to 100 and the
    // smallest from 0 to 25. The lengths meet at 50 in both directions. For the vertical direction
    // word1 and word2 are left out of the defaults because they start at 0. The strength bypasses
    // the helper, since it is not tied to the whole clip.
    return {
        .code = EffectCode::Wave,
        .caption = "Wave",
        .defaults = {{&Key::param0, 1},
                     {&Key::param1, 25},
                     {&Key::param2, 25},
                     {&Key::param3, 50},
                     {&Key::param4, 50},
                     {&Key::param5, 100},
                     {&Tables::word0, 1},
                     {&Tables::word3, 50},
                     {&Tables::word4, 50},
                     {&Tables::word5, 100},
                     {&Tables::word7, 50},
                     {&Tables::word9, 1}},
        .otherDefaults = SetYellowEdge,
        .sliders = {slider(IDC_WAVE_COUNT, IDC_WAVE_COUNT_READOUT, &Key::param0, {0, 10}),
                    slider(IDC_WAVE_MAX_INTENSITY, IDC_WAVE_MAX_INTENSITY_READOUT, &Key::param1, {25, 100}),
                    slider(IDC_WAVE_MIN_INTENSITY, IDC_WAVE_MIN_INTENSITY_READOUT, &Key::param2, {0, 25}),
                    slider(IDC_WAVE_MAX_LENGTH, IDC_WAVE_MAX_LENGTH_READOUT, &Key::param3, {50, 100}),
                    slider(IDC_WAVE_MIN_LENGTH, IDC_WAVE_MIN_LENGTH_READOUT, &Key::param4, {0, 50}),
                    slider(IDC_WAVE_SPEED, IDC_WAVE_SPEED_READOUT, &Key::param5, {10, 200}),
                    slider(IDC_WAVE_COUNT, IDC_WAVE_COUNT_READOUT, &Tables::word0, {0, 10}, vertical),
                    slider(IDC_WAVE_MAX_INTENSITY, IDC_WAVE_MAX_INTENSITY_READOUT, &Tables::word1, {0, 100}, vertical),
                    slider(IDC_WAVE_MIN_INTENSITY, IDC_WAVE_MIN_INTENSITY_READOUT, &Tables::word2, {0, 100},
                           roomyVertical),
                    slider(IDC_WAVE_MAX_LENGTH, IDC_WAVE_MAX_LENGTH_READOUT, &Tables::word3, {50, 100}, vertical),
                    slider(IDC_WAVE_MIN_LENGTH, IDC_WAVE_MIN_LENGTH_READOUT, &Tables::word4, {0, 50}, vertical),
                    slider(IDC_WAVE_SPEED, IDC_WAVE_SPEED_READOUT, &Tables::word5, {10, 200}, vertical),
                    {IDC_WAVE_STRENGTH, IDC_WAVE_STRENGTH_READOUT, &Tables::word7, {0, 100}}},
        .choices = {{IDC_WAVE_LESS_PREDICTABLE, &Tables::word6, 1},
                    {IDC_WAVE_SQUARE, &Tables::word8, 1},
                    {IDC_WAVE_TRIANGLE, &Tables::word8, 2},
                    {IDC_WAVE_SOLID_COLOR, &Tables::word9, 0}}};
}

// An identity table maps a level to itself, so a tone curve starts without changing the picture.
void SetIdentityTables(Key& key) {
    for (const auto slot : kColorTableSlots) {
        Table256& table = *(key.colorTables->*slot);
        // Counting in bytes from 0 fills the 256 entries with 0 to 255.
        std::iota(table.begin(), table.end(), uint8_t{0});
    }
}

// These effects start with yellow in color1 and zeros elsewhere. They have no slider or choice
// rows, so the table covers just their caption and defaults.
EffectCase CutOutFamily(EffectCode code, const char* caption) {
    return {.code = code, .caption = caption, .otherDefaults = [](Key& key) { key.color1 = kYellow; }};
}

// The counterpart of Clicking for lists, with the same capture by value. The item is a position in
// the list, which need not be the number that gets stored.
Script Selecting(int id, int item) {
    return [id, item](DialogDriver& dialog) { dialog.Select(id, item); };
}

// The enable box acts on the kind chosen in the list, so the kind must be selected first. In the
// other order the click would switch off kind 0, which starts enabled.
void EnableFlare(DialogDriver& dialog) {
    dialog.Select(IDC_HIGHLIGHT_KIND, 1);
    dialog.Click(IDC_HIGHLIGHT_ENABLE);
}

}  // namespace

// In alphabetical order.
std::vector<EffectCase> EffectCases() {
    std::vector<EffectCase> cases;
    // Taking the row by value lets the calls pass a braced list with named members; the row is
    // then moved into the vector. Members left out of the list keep their defaults.
    const auto add = [&](EffectCase row) { cases.push_back(std::move(row)); };

    // The slider ends at 255, the top of a byte, and not at 100 as with the percentages further
    // down.
    add(SingleValue(EffectCode::BinaryColor, "Binary Color", 128, 255));
    // The two sliders carry the ids that Hue and Saturation and Noise Diffusion use as well. Their
    // ranges differ between the three effects, so a change to these controls touches three rows.
    add({.code = EffectCode::BlackWhiteBalance,
         .caption = "Black/White Balance",
         .defaults = {{&Key::param0, 75}, {&Key::param1, 25}},
         .sliders = {{IDC_DIFFUSION_VALUE1, IDC_DIFFUSION_VALUE1_READOUT, &Key::param0, {0, 100}},
                     {IDC_DIFFUSION_VALUE2, IDC_DIFFUSION_VALUE2_READOUT, &Key::param1, {0, 100}}}});
    // The transparency is stored the other way round: the start of the slider stores 100 and shows
    // 0. The start is named first in a pair of ends, and a second pair gives the readout where it
    // differs. param8 has a default but no slider, as the softness controls are hidden.
    add({.code = EffectCode::BorderShadow,
         .caption = "Border/Shadow",
         .defaults = {{&Key::param0, 50},
                      {&Key::param1, 50},
                      {&Key::param2, -50},
                      {&Key::param3, 50},
                      {&Key::param4, 100},
                      {&Key::param7, 50},
                      {&Key::param8, 50}},
         .otherDefaults =
             [](Key& key) {
                 key.color1 = kYellow;
                 key.color2 = kBlue;
             },
         .sliders = {{IDC_BORDER_SHADOW_TRANSPARENCY,
                      IDC_BORDER_SHADOW_TRANSPARENCY_READOUT,
                      &Key::param0,
                      {100, 0},
                      {{0, 100}}},
                     {IDC_BORDER_SHADOW_X, IDC_BORDER_SHADOW_X_READOUT, &Key::param1, {-100, 100}},
                     {IDC_BORDER_SHADOW_Y, IDC_BORDER_SHADOW_Y_READOUT, &Key::param2, {-100, 100}},
                     {IDC_BORDER_INNER_THICKNESS, IDC_BORDER_INNER_THICKNESS_READOUT, &Key::param3, {0, 100}},
                     {IDC_BORDER_OUTER_THICKNESS, IDC_BORDER_OUTER_THICKNESS_READOUT, &Key::param7, {0, 100}}}});
    // In a choice for a list the third member is the stored value and the fourth the item to
    // select. They are equal here, but not in Trailing Effect. Nothing is listed as a default
    // because the values start at 0.
    add({.code = EffectCode::BrightnessContrast,
         .caption = "Brightness and Contrast",
         .sliders = {{IDC_BRIGHTNESS, IDC_BRIGHTNESS_READOUT, &Key::param0, {-100, 100}},
                     {IDC_CONTRAST, IDC_CONTRAST_READOUT, &Key::param1, {-100, 100}}},
         .choices = {{IDC_BRIGHTNESS_CHANNEL, &Tables::word3, 3, 3}}});
    // The defaults map the channels to themselves: 0, 1 and 2, where the 0 is left out. The
    // choices pick 3, 2 and 0, which differ from those defaults, so a control that did nothing
    // would be noticed.
    add({.code = EffectCode::ChannelMap,
         .caption = "Channel Map",
         .defaults = {{&Key::param1, 1}, {&Key::param2, 2}},
         .choices = {{IDC_MAP_TO_RED, &Key::param0, 3, 3},
                     {IDC_MAP_TO_GREEN, &Key::param1, 2, 2},
                     {IDC_MAP_TO_BLUE, &Key::param2, 0, 0}}});
    // The transparency is stored inverted, as for the border shadow: the default of 100 reads as
    // 0. The hue tolerance ends at 180, half of the colour circle.
    add({.code = EffectCode::ChromaKeying,
         .caption = "Chroma Keying",
         .defaults = {{&Key::param2, 50}, {&Key::param3, 100}, {&Key::param5, 30}},
         .otherDefaults = [](Key& key) { key.color1 = kYellow; },
         .sliders = {{IDC_KEYING_SATURATION, IDC_KEYING_SATURATION_READOUT, &Key::param2, {0, 100}},
                     {IDC_KEYING_TRANSPARENCY, IDC_KEYING_TRANSPARENCY_READOUT, &Key::param3, {100, 0}, {{0, 100}}},
                     {IDC_KEYING_HUE, IDC_KEYING_HUE_READOUT, &Key::param5, {0, 180}}},
         .choices = {{IDC_KEYING_REVERSE, &Key::param1, 1}}});
    // The three values start at 100, the middle of the range, so they can be moved as far down as
    // up.
    add({.code = EffectCode::ColorBalance,
         .caption = "Color Balance",
         .defaults = {{&Key::param0, 100}, {&Key::param1, 100}, {&Key::param2, 100}},
         .sliders = {{IDC_BALANCE_RED, IDC_BALANCE_RED_READOUT, &Key::param0, {0, 200}},
                     {IDC_BALANCE_GREEN, IDC_BALANCE_GREEN_READOUT, &Key::param1, {0, 200}},
                     {IDC_BALANCE_BLUE, IDC_BALANCE_BLUE_READOUT, &Key::param2, {0, 200}}}});
    // With just a code and a caption, the row says that a new Color Filter holds zeros and has no
    // simple control to try.
    add({.code = EffectCode::ColorFilter, .caption = "Color Filter"});
    // The horizontal sliders start at -100, the vertical ones at 100, because the upper end of a
    // vertical slider is its start. The readouts show the stored sign in both cases.
    add({.code = EffectCode::ColorOffset,
         .caption = "Color Offset",
         .sliders = {{IDC_OFFSET_RED_H, IDC_OFFSET_RED_H_READOUT, &Key::param0, {-100, 100}},
                     {IDC_OFFSET_GREEN_H, IDC_OFFSET_GREEN_H_READOUT, &Key::param1, {-100, 100}},
                     {IDC_OFFSET_BLUE_H, IDC_OFFSET_BLUE_H_READOUT, &Key::param2, {-100, 100}},
                     {IDC_OFFSET_RED_V, IDC_OFFSET_RED_V_READOUT, &Key::param3, {100, -100}},
                     {IDC_OFFSET_GREEN_V, IDC_OFFSET_GREEN_V_READOUT, &Key::param4, {100, -100}},
                     {IDC_OFFSET_BLUE_V, IDC_OFFSET_BLUE_V_READOUT, &Key::param5, {100, -100}}}});
    add(ColorReplacement(EffectCode::ColorPass, "Color Pass"));
    add(ColorReplacement(EffectCode::ColorReplacement, "Color Replacement"));
    add(CutOutFamily(EffectCode::ColorToGray, "Color To Gray"));
    // Word 12 is the middle of the kernel, 5 * 2 + 2, and word 25 is the scale. With the other
    // words at 0 this is the identity kernel that the reset test compares with.
    add({.code = EffectCode::Convolution,
         .caption = "Convolution",
         .defaults = {{QuadWord{12}, 1}, {QuadWord{25}, 1}}});
    // The helper is used again for Sharpen, Smoothen and Solarize; they differ in the initial
    // value and in the upper end.
    add(SingleValue(EffectCode::Crystallize, "Crystallize", 25, 100));
    add(CutOutFamily(EffectCode::CutOut, "Cut Out"));
    // Both texts hold just an asterisk at first; the rest of each text stays zero.
    add({.code = EffectCode::Displacement,
         .caption = "Displacement",
         .defaults = {{&Key::param0, 15}, {&Key::param1, 15}},
         .otherDefaults = [](Key& key) { key.text1[0] = key.text2[0] = '*'; },
         .sliders = {{IDC_DISPLACEMENT_X_STRENGTH, IDC_DISPLACEMENT_X_READOUT, &Key::param0, {0, 100}},
                     {IDC_DISPLACEMENT_Y_STRENGTH, IDC_DISPLACEMENT_Y_READOUT, &Key::param1, {0, 100}}}});
    add({.code = EffectCode::EdgeDetection, .caption = "Edge Detection"});
    // The vertical value is stored with the opposite sign to the one shown: the slider starts at a
    // stored -20, which reads as 20. The default of 3 therefore reads as -3 there and as 3 in the
    // horizontal direction.
    add({.code = EffectCode::Emboss,
         .caption = "Emboss",
         .defaults = {{&Key::param0, 3}, {&Key::param1, 3}},
         .otherDefaults = [](Key& key) { key.color1 = RGB(128, 128, 128); },
         .sliders = {{IDC_EMBOSS_HORIZONTAL, IDC_EMBOSS_HORIZONTAL_READOUT, &Key::param0, {-20, 20}},
                     {IDC_EMBOSS_VERTICAL, IDC_EMBOSS_VERTICAL_READOUT, &Key::param1, {-20, 20}, {{20, -20}}}}});
    // The default of 0 has no row of its own, since choosing what is already set would show
    // nothing. The same holds for Mirror and Kaleidoscope below.
    add({.code = EffectCode::Flip,
         .caption = "Flip",
         .choices = {{IDC_FLIP_VERTICAL, &Key::param9, 1}, {IDC_FLIP_BOTH, &Key::param9, 2}}});
    // The rows are sorted by the name of the code, not by the caption, so the dialogs with the
    // caption Blur stand apart from one another.
    add(Blur(EffectCode::GaussianBlur));
    // Offset and cycles are stored finer than they are shown. The offset has 100 steps to a
    // percent; the cycles have 1000 to a unit, so the default of 1000 reads as 1. The cycles
    // slider needs a click on the repeat button first, the same click that takes param10 from 1 to
    // 0.
    add({.code = EffectCode::GradientWizard,
         .caption = "Gradient Wizard",
         .defaults = {{&Key::param0, 8191},
                      {&Key::param1, 8191},
                      {&Key::param2, 4095},
                      {&Key::param3, 12285},
                      {&Key::param9, 1},
                      {&Key::param10, 1},
                      {&Tables::word9, 1000}},
         .otherDefaults =
             [](Key& key) {
                 // One table holds four curves, 50 bytes apart. In packed form five points take 11
                 // bytes, a count and five pairs, so the curves do not overlap. They are a rising
                 // line, a flat line at half height, a falling line and an arch.
                 Table256& table = *key.colorTables->table3;
                 StoreCurve(table, 0, {{0, 0}, {25, 25}, {50, 50}, {75, 75}, {100, 100}});
                 StoreCurve(table, 50, {{0, 50}, {25, 50}, {50, 50}, {75, 50}, {100, 50}});
                 StoreCurve(table, 100, {{0, 100}, {25, 75}, {50, 50}, {75, 25}, {100, 0}});
                 StoreCurve(table, 150, {{0, 75}, {25, 100}, {50, 100}, {75, 100}, {100, 75}});
             },
         .sliders = {{IDC_GRADIENT_OFFSET, IDC_GRADIENT_OFFSET_READOUT, &Key::param4, {0, 10000}, {{0, 100}}},
                     {IDC_GRADIENT_CYCLES,
                      IDC_GRADIENT_CYCLES_READOUT,
                      &Tables::word9,
                      {0, 10000},
                      {{0, 10}},
                      Animated,
                      Clicking(IDC_GRADIENT_REPEAT)}},
         .choices = {{IDC_GRADIENT_MODEL, &Key::param7, 2, 2},
                     {IDC_GRADIENT_ALTERNATE, &Key::param8, 1},
                     {IDC_GRADIENT_SMOOTH, &Key::param9, 0},
                     {IDC_GRADIENT_REPEAT, &Key::param10, 0},
                     {IDC_GRADIENT_TRANSPARENCY_ONLY, QuadWord{0}, 1}}});
    // The dialog shows two kinds of highlight through the same controls, so some ids appear twice
    // with different fields. Without a script a row works on kind 0, which is enabled at first.
    // The others select kind 1 and, apart from the row that tests the enable box itself, switch it
    // on. The intensity is word6 for kind 0 and word2 for kind 1.
    add({.code = EffectCode::Highlight,
         .caption = "Highlight",
         .defaults = {{&Key::param0, 16383},
                      {&Key::param1, 16383},
                      {&Key::param2, 1},
                      {&Key::param5, 1},
                      {&Tables::word2, 50},
                      {&Tables::word3, 4},
                      {&Tables::word5, 60},
                      {&Tables::word6, 50},
                      {&Tables::word7, 50},
                      {&Tables::word8, 10},
                      {&Tables::word9, 10}},
         .otherDefaults =
             [](Key& key) {
                 // The two kinds start with the same pair of colours, red and white.
                 key.color1 = key.color3 = kRed;
                 key.color2 = key.color4 = kWhite;
             },
         .sliders = {{IDC_HIGHLIGHT_INTENSITY, IDC_HIGHLIGHT_INTENSITY_READOUT, &Tables::word6, {0, 100}},
                     {IDC_HIGHLIGHT_INTENSITY,
                      IDC_HIGHLIGHT_INTENSITY_READOUT,
                      &Tables::word2,
                      {0, 100},
                      {},
                      Animated,
                      EnableFlare},
                     {IDC_HIGHLIGHT_ARMS, IDC_HIGHLIGHT_ARMS_READOUT, &Tables::word3, {1, 10}},
                     {IDC_HIGHLIGHT_ANGLE, IDC_HIGHLIGHT_ANGLE_READOUT, &Tables::word5, {-180, 180}},
                     {IDC_HIGHLIGHT_THRESHOLD, IDC_HIGHLIGHT_THRESHOLD_READOUT, &Tables::word7, {0, 100}},
                     {IDC_HIGHLIGHT_DISTANCE, IDC_HIGHLIGHT_DISTANCE_READOUT, &Tables::word8, {0, 100}},
                     {IDC_HIGHLIGHT_COUNT, IDC_HIGHLIGHT_COUNT_READOUT, &Tables::word9, {1, 20}}},
         .choices = {{IDC_HIGHLIGHT_ENABLE, &Key::param2, 0},
                     {IDC_HIGHLIGHT_ENABLE, &Key::param3, 1, {}, WholeClip, Selecting(IDC_HIGHLIGHT_KIND, 1)},
                     {IDC_HIGHLIGHT_MANUAL, &Key::param4, 1},
                     {IDC_HIGHLIGHT_AUTO, &Key::param5, 0},
                     {IDC_HIGHLIGHT_VARIATION, &Tables::word4, 1},
                     {IDC_HIGHLIGHT_VARIATION, &Tables::word0, 1, {}, WholeClip, EnableFlare},
                     {IDC_HIGHLIGHT_OUTER_RING, &Tables::word1, 1, {}, WholeClip, EnableFlare}}});
    // The hue covers -180 to 180, once round the colour circle, while the first slider stays
    // within 100 either way.
    add({.code = EffectCode::HueAndSaturation,
         .caption = "Hue and Saturation",
         .sliders = {{IDC_DIFFUSION_VALUE1, IDC_DIFFUSION_VALUE1_READOUT, &Key::param0, {-100, 100}},
                     {IDC_DIFFUSION_VALUE2, IDC_DIFFUSION_VALUE2_READOUT, &Key::param1, {-180, 180}}}});
    add(CutOutFamily(EffectCode::Invert, "Invert"));
    // The regions are numbered from 1, unlike the other button groups, where the first choice is
    // 0. Regions 2, 5 and 8 are a sample of the group.
    add({.code = EffectCode::Kaleidoscope,
         .caption = "Kaleidoscope",
         .defaults = {{&Key::param0, 1}},
         .choices = {{IDC_KALEIDOSCOPE_REGION_2, &Key::param0, 2},
                     {IDC_KALEIDOSCOPE_REGION_5, &Key::param0, 5},
                     {IDC_KALEIDOSCOPE_REGION_8, &Key::param0, 8}}});
    // The position starts in the middle of the picture. param4 starts at 1 and has no row, so its
    // default is all that this table says about it.
    add({.code = EffectCode::LensReflection,
         .caption = "Lens Reflection",
         .defaults =
             {{&Key::param0, 16383}, {&Key::param1, 16383}, {&Key::param2, 50}, {&Key::param3, 50}, {&Key::param4, 1}},
         .sliders = {{IDC_REFLECTION_INTENSITY, IDC_REFLECTION_INTENSITY_READOUT, &Key::param2, {0, 100}},
                     {IDC_REFLECTION_SIZE, IDC_REFLECTION_SIZE_READOUT, &Key::param3, {0, 100}}}});
    add({.code = EffectCode::Mirror,
         .caption = "Mirror",
         .choices = {{IDC_MIRROR_RIGHT, &Key::param9, 1},
                     {IDC_MIRROR_TOP, &Key::param9, 2},
                     {IDC_MIRROR_BOTTOM, &Key::param9, 3}}});
    // The size starts at 1 and not at 0, so the lower end of the slider still stands for a tile of
    // some extent.
    add({.code = EffectCode::Mosaic,
         .caption = "Mosaic",
         .defaults = {{&Key::param0, 12}},
         .sliders = {{IDC_MOSAIC_SIZE, IDC_MOSAIC_SIZE_READOUT, &Key::param0, {1, 100}}},
         .choices = {{IDC_MOSAIC_SPECIAL, &Key::param9, 1}}});
    add(Blur(EffectCode::MotionBlur));
    // The amount is a byte value up to 255, and the list stores the position of its item, here 6.
    add({.code = EffectCode::NoiseColor,
         .caption = "Noise Color",
         .defaults = {{&Key::param0, 60}},
         .sliders = {{IDC_NOISE_VARIATION, IDC_NOISE_VARIATION_READOUT, &Key::param0, {0, 255}}},
         .choices = {{IDC_NOISE_COLOR, &Key::param1, 6, 6}}});
    // Both values are stored in hundredths of a percent, so the default of 1000 reads as 10. The
    // ids are the shared pair of sliders mentioned at Black/White Balance.
    add({.code = EffectCode::NoiseDiffusion,
         .caption = "Noise Diffusion",
         .defaults = {{&Key::param0, 1000}, {&Key::param1, 1000}},
         .sliders = {{IDC_DIFFUSION_VALUE1, IDC_DIFFUSION_VALUE1_READOUT, &Key::param0, {0, 10000}, {{0, 100}}},
                     {IDC_DIFFUSION_VALUE2, IDC_DIFFUSION_VALUE2_READOUT, &Key::param1, {0, 10000}, {{0, 100}}}},
         .choices = {{IDC_DIFFUSION_SHIFT_COLORS, &Key::param2, 1}}});
    add(CutOutFamily(EffectCode::OldMovie, "Old Movie"));
    // The angle has 50 steps to a degree: the slider's end stores 18000 and shows 360, and the
    // default of 2250 is 45 degrees. Radius and thickness use hundredths of a percent. Light,
    // transparency and the smooth option of the profile are reached through the advanced button,
    // so their rows click it first.
    add({.code = EffectCode::PageEffect,
         .caption = "Page Effect",
         .defaults = {{&Key::param2, 2250},
                      {&Key::param3, 5000},
                      {&Key::param4, 5000},
                      {&Key::param5, 5000},
                      {&Tables::word0, 50},
                      {&Tables::word3, -1},
                      {&Tables::word5, 4095},
                      {&Tables::word6, 28671}},
         .otherDefaults =
             [](Key& key) {
                 // The texts start with an asterisk, as in Displacement. The profile curve rises
                 // from 0 to 75, stays level and falls back to 0.
                 key.color1 = kMagenta;
                 key.color2 = kYellow;
                 key.text1[0] = key.text2[0] = '*';
                 StoreCurve(*key.colorTables->table0, 0, {{0, 0}, {25, 75}, {50, 75}, {75, 75}, {100, 0}});
             },
         .sliders = {{IDC_PAGE_ANGLE, IDC_PAGE_ANGLE_READOUT, &Key::param2, {0, 18000}, {{0, 360}}},
                     {IDC_PAGE_RADIUS, IDC_PAGE_RADIUS_READOUT, &Key::param3, {0, 10000}, {{0, 100}}},
                     {IDC_PAGE_THICKNESS, IDC_PAGE_THICKNESS_READOUT, &Tables::word8, {0, 10000}, {{0, 100}}},
                     {IDC_PAGE_LIGHT,
                      IDC_PAGE_LIGHT_READOUT,
                      &Tables::word0,
                      {0, 100},
                      {},
                      Animated,
                      Clicking(IDC_PAGE_ADVANCED)},
                     {IDC_PAGE_TRANSPARENCY,
                      IDC_PAGE_TRANSPARENCY_READOUT,
                      &Tables::word1,
                      {0, 100},
                      {},
                      Animated,
                      Clicking(IDC_PAGE_ADVANCED)}},
         .choices = {{IDC_PAGE_EFFECT, &Key::param0, 1, 1},
                     {kPageBackside.source, &Key::param1, 2, 2},
                     {kPageBorder.source, &Tables::word7, 1, 1},
                     {IDC_PAGE_SPLIT, &Tables::word2, 9, 9},
                     {IDC_PAGE_PROFILE_SMOOTH, &Tables::word4, 1, {}, WholeClip, Clicking(IDC_PAGE_ADVANCED)}}});
    // The positions are fractions of the full scale of 32767: 4095 is an eighth and 12285 three
    // eighths.
    add({.code = EffectCode::PanZoom,
         .caption = "Pan-Zoom",
         .defaults = {{&Key::param0, 4095}, {&Key::param1, 4095}, {&Key::param2, 12285}, {&Key::param3, 12285}},
         .choices = {{IDC_PAN_ZOOM_MOVIE_QUALITY, &Key::param4, 1}}});
    // One slider writes two words, so it has two rows with the same ids, one for param0 and one
    // for param1. If they came apart, one of the rows would no longer match.
    add({.code = EffectCode::Pointillist,
         .caption = "Pointillist",
         .defaults = {{&Key::param0, 50}, {&Key::param1, 50}, {&Key::param2, 4}},
         .sliders = {{IDC_DOT_SPACING, IDC_DOT_SPACING_READOUT, &Key::param0, {0, 100}},
                     {IDC_DOT_SPACING, IDC_DOT_SPACING_READOUT, &Key::param1, {0, 100}},
                     {IDC_DOT_SIZE, IDC_DOT_SIZE_READOUT, &Key::param2, {1, 10}}}});
    add(RectangularPolar(EffectCode::PolarToRectangular));
    // The slider ends at 256, one more than a byte can hold, so the number of levels has to be
    // kept in a wider type. Fewer than 2 levels cannot be chosen.
    add({.code = EffectCode::Posterize,
         .caption = "Posterize",
         .defaults = {{&Key::param0, 2}},
         .sliders = {{IDC_POSTERIZE_LEVELS, IDC_POSTERIZE_LEVELS_READOUT, &Key::param0, {2, 256}}},
         .choices = {{IDC_POSTERIZE_CHANNEL, &Key::param9, 2, 2}}});
    add(Blur(EffectCode::RadialSpinBlur));
    add(Blur(EffectCode::RadialZoomBlur));
    add(RectangularPolar(EffectCode::RectangularToPolar));
    // The two counts start at 2 and have no slider row; the quality option is the one control
    // listed.
    add({.code = EffectCode::Repetition,
         .caption = "Repetition",
         .defaults = {{&Key::param0, 2}, {&Key::param1, 2}},
         .choices = {{IDC_REPETITION_MOVIE_QUALITY, &Key::param2, 1}}});
    // Six of these rows click the advanced button first, because their controls are not at hand
    // when the dialog opens. The glossiness is stored inverted: the start of the slider stores 100
    // and shows 0. The solid colour option goes from 1 to 0, which is why word4 appears among the
    // defaults.
    add({.code = EffectCode::Shading,
         .caption = "Shading",
         .defaults = {{&Key::param0, 50},
                      {&Key::param1, 100},
                      {&Key::param2, 50},
                      {&Key::param3, 25},
                      {&Key::param4, 50},
                      {&Tables::word2, 100},
                      {&Tables::word4, 1}},
         .otherDefaults =
             [](Key& key) {
                 key.color1 = key.color2 = kWhite;
                 // Written as a COLORREF, which keeps blue in the high byte: red 200, green 200
                 // and blue 100, a light yellow.
                 key.color3 = 0x0064C8C8;
                 key.text1[0] = '*';
             },
         .sliders = {{IDC_SHADING_BRIGHTNESS, IDC_SHADING_BRIGHTNESS_READOUT, &Key::param0, {0, 100}},
                     {IDC_SHADING_DEPTH, IDC_SHADING_DEPTH_READOUT, &Key::param3, {0, 100}},
                     {IDC_SHADING_DISTANCE, IDC_SHADING_DISTANCE_READOUT, &Tables::word2, {0, 100}},
                     {IDC_SHADING_REFLECTION,
                      IDC_SHADING_REFLECTION_READOUT,
                      &Key::param1,
                      {0, 100},
                      {},
                      Animated,
                      Clicking(IDC_SHADING_ADVANCED)},
                     {IDC_SHADING_AMBIENT,
                      IDC_SHADING_AMBIENT_READOUT,
                      &Key::param2,
                      {0, 100},
                      {},
                      Animated,
                      Clicking(IDC_SHADING_ADVANCED)},
                     {IDC_SHADING_GLOSSINESS,
                      IDC_SHADING_GLOSSINESS_READOUT,
                      &Key::param4,
                      {100, 0},
                      {{0, 100}},
                      Animated,
                      Clicking(IDC_SHADING_ADVANCED)}},
         .choices = {{IDC_SHADING_SHAPE_FROM_CLIP, &Tables::word3, 1},
                     {IDC_SHADING_PARALLEL, &Key::param5, 1, {}, WholeClip, Clicking(IDC_SHADING_ADVANCED)},
                     {IDC_SHADING_SOLID_COLOR, &Tables::word4, 0, {}, WholeClip, Clicking(IDC_SHADING_ADVANCED)}}});
    add(SingleValue(EffectCode::Sharpen, "Sharpen", 50, 100));
    add(SingleValue(EffectCode::Smoothen, "Smoothen", 50, 100));
    // Solarize compares with byte levels up to 255, so its 50 is about a fifth of the range and
    // not half of it.
    add(SingleValue(EffectCode::Solarize, "Solarize", 50, 255));
    // Intensity and thickness run to 16383 but read as 0 to 100, so the default of 4095 shows
    // about 25. The angle runs from -8191 to 8192 for -180 to 180 degrees. Its two ends are not
    // mirror images, so a conversion that treats both alike would miss one of them by 1.
    add({.code = EffectCode::StarHighlight,
         .caption = "Star Highlight",
         .defaults = {{&Key::param0, 8191},
                      {&Key::param1, 8191},
                      {&Key::param2, 1023},
                      {&Key::param3, 4},
                      {&Key::param4, 4095},
                      {&Key::param5, 4095}},
         .sliders = {
             {IDC_STAR_HIGHLIGHT_ARMS, IDC_STAR_HIGHLIGHT_ARMS_READOUT, &Key::param3, {2, 10}},
             {IDC_STAR_HIGHLIGHT_INTENSITY, IDC_STAR_HIGHLIGHT_INTENSITY_READOUT, &Key::param4, {0, 16383}, {{0, 100}}},
             {IDC_STAR_HIGHLIGHT_THICKNESS, IDC_STAR_HIGHLIGHT_THICKNESS_READOUT, &Key::param5, {0, 16383}, {{0, 100}}},
             {IDC_STAR_HIGHLIGHT_ANGLE,
              IDC_STAR_HIGHLIGHT_ANGLE_READOUT,
              &Tables::word0,
              {-8191, 8192},
              {{-180, 180}}}}});
    add({.code = EffectCode::Texturize,
         .caption = "Texturize",
         .defaults = {{&Key::param0, 50}},
         .sliders = {{IDC_TEXTURIZE_STRENGTH, IDC_TEXTURIZE_STRENGTH_READOUT, &Key::param0, {0, 100}}}});
    add(CutOutFamily(EffectCode::ThreeDEffect, "Three-D Effect"));
    add(CutOutFamily(EffectCode::Tint, "Tint"));
    // A text dialog has few sliders that fit the table, so many defaults have no control row. The
    // speed list belongs to a rolling title, and its script clicks the roll button before the list
    // is used.
    add({.code = EffectCode::TitleGenerator,
         .caption = "Title Generator",
         .defaults = {{&Key::param0, 100},
                      {&Key::param1, 10},
                      {&Key::param2, 2},
                      {&Key::param3, 2},
                      {&Tables::word2, 100},
                      {&Tables::word3, 20},
                      {&Tables::word4, -20},
                      {&Tables::word5, 16383},
                      {&Tables::word6, 16383},
                      {&Tables::word7, 8191},
                      {&Tables::word8, 10},
                      {QuadWord{0}, 35},
                      {QuadWord{13}, 70},
                      {QuadWord{14}, -70}},
         .otherDefaults =
             [](Key& key) {
                 key.color1 = kRed;
                 key.color2 = kYellow;
                 // The literal is an array of six characters, so the terminating zero is copied
                 // too.
                 std::ranges::copy("Arial", key.text1);
             },
         .choices = {{IDC_TITLE_ALIGNMENT, &Key::param4, 2, 2},
                     {IDC_TITLE_ANTIALIASED, &Key::param5, 1},
                     {IDC_TITLE_SPEED, &Key::param2, 4, 4, WholeClip,
                      [](DialogDriver& dialog) { dialog.ClickAt(dialog.RectOf(IDC_TITLE_ROLL).Center()); }}}});
    // The starting curves are identity tables, which are too long to list word by word; a function
    // fills them in.
    add({.code = EffectCode::ToneAdjustment, .caption = "Tone Adjustment", .otherDefaults = SetIdentityTables});
    // The list has no item for stored style 1, so its item 1 stores 2. The decay is inverted, with
    // the start of the slider storing 100, and it holds for the whole clip, which the tests of
    // this dialog rely on.
    add({.code = EffectCode::TrailingEffect,
         .caption = "Trailing Effect",
         .defaults = {{&Key::param0, 50}, {&Key::param5, 50}},
         .sliders = {{IDC_TRAIL_DECAY, IDC_TRAIL_DECAY_READOUT, &Key::param0, {100, 0}, {{0, 100}}, WholeClip}},
         .choices = {{IDC_TRAIL_STYLE, &Key::param6, 2, 1}}});
    // The level is inverted, so the default of 100 reads as 0, which is no transparency. Tolerance
    // and reverse can be used with style 1, so their rows select it first. The row for the style
    // itself picks 2 and needs no script.
    add({.code = EffectCode::Transparency,
         .caption = "Transparency Assignment",
         .defaults = {{&Key::param1, 100}},
         .otherDefaults = [](Key& key) { key.color0 = kBlue; },
         .sliders = {{IDC_TRANSPARENCY_LEVEL, IDC_TRANSPARENCY_LEVEL_READOUT, &Key::param1, {100, 0}, {{0, 100}}},
                     {IDC_TRANSPARENCY_TOLERANCE,
                      IDC_TRANSPARENCY_TOLERANCE_READOUT,
                      &Key::param0,
                      {0, 255},
                      {},
                      Animated,
                      Selecting(IDC_TRANSPARENCY_STYLE, 1)}},
         .choices = {
             {IDC_TRANSPARENCY_STYLE, &Key::param5, 2, 2},
             {IDC_TRANSPARENCY_REVERSE, &Key::param2, 1, {}, WholeClip, Selecting(IDC_TRANSPARENCY_STYLE, 1)}}});
    // The two rotation sliders share param5 in the way the polar offset uses param3: one for
    // angles within a turn, one for up to ten turns. The five shapes are a button group on param4,
    // where 0 is the default and has no row. The option for a solid colour clears word9.
    add({.code = EffectCode::TwirlLensRotate,
         .caption = "Twirl/Lens/Rotate",
         .defaults = {{&Key::param0, 16383},
                      {&Key::param1, 16383},
                      {&Key::param2, 50},
                      {&Key::param3, 8191},
                      {&Tables::word9, 1}},
         .otherDefaults = SetYellowEdge,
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
    // The number of waves holds for the whole clip, while amplitude, wavelength and diameter do
    // not. Its slider starts at 1, although a stored 0 is left alone on loading, as the distortion
    // tests show.
    add({.code = EffectCode::WaterDrop,
         .caption = "Water Drop",
         .defaults = {{&Key::param0, 16383},
                      {&Key::param1, 16383},
                      {&Key::param2, 50},
                      {&Key::param3, 50},
                      {&Key::param5, 10},
                      {&Tables::word1, 50},
                      {&Tables::word9, 1}},
         .otherDefaults = SetYellowEdge,
         .sliders = {{IDC_DROP_AMPLITUDE, IDC_DROP_AMPLITUDE_READOUT, &Key::param2, {0, 100}},
                     {IDC_DROP_WAVELENGTH, IDC_DROP_WAVELENGTH_READOUT, &Key::param3, {0, 100}},
                     {IDC_DROP_WAVES, IDC_DROP_WAVES_READOUT, &Key::param5, {1, 20}, {}, WholeClip},
                     {IDC_DROP_DIAMETER, IDC_DROP_DIAMETER_READOUT, &Tables::word1, {0, 100}}},
         .choices = {{IDC_DROP_SOLID_COLOR, &Tables::word9, 0}}});
    add(Wave());
    return cases;
}

}  // namespace lumox::test
