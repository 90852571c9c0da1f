// What is particular to Border/Shadow and to Trailing Effect with its options.

#include "resources/fxpanel/border_shadow.h"
#include "resources/fxpanel/trailing_effect.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Key = KeyframeRecord;

using BorderShadowDialogTest = EffectDialogTest;
using TrailingEffectDialogTest = EffectDialogTest;

// Arming a pick does not cancel one armed earlier, so the click at (41, 77) gives its pixel to
// both the outer colour (color1) and the shadow colour (color3). That click also uses both picks
// up: the later click at (200, 10) serves the inner pick alone and must leave color1 as it was.
TEST_F(BorderShadowDialogTest, OneClickServesEveryArmedPickOnce) {
    const auto effect = Edit(EffectCode::BorderShadow, [](DialogDriver& dialog) {
        dialog.Click(IDC_BORDER_OUTER_PICK);
        dialog.Click(IDC_BORDER_SHADOW_PICK);
        dialog.ClickAt(OnPicture(dialog, {41, 77}));
        dialog.Click(IDC_BORDER_INNER_PICK);
        dialog.ClickAt(OnPicture(dialog, {200, 10}));
        // The second argument is the colour the dialog should open with. It is the picked pixel,
        // which shows that the pick has already reached the shadow swatch. The expectation has to
        // stand before the double click that opens the dialog.
        ExpectColorDialog(kCyan, TestCardPixel({41, 77}));
        dialog.DoubleClickAt(dialog.RectOf(IDC_BORDER_SHADOW_SWATCH).Center());
        PressOk(dialog);
    });
    EXPECT_THAT(Keyframes(effect),
                Each(AllOf(Field(&Key::color1, TestCardPixel({41, 77})), Field(&Key::color2, TestCardPixel({200, 10})),
                           Field(&Key::color3, kCyan))));
}

// The softness sliders are hidden, yet param8 still has to be blended when a keyframe is added.
// The helper sets param8 to the keyframe's position, so the new keyframe at 50 must hold 50,
// halfway between 0 and 100.
TEST_F(BorderShadowDialogTest, HiddenSoftnessIsInterpolatedAndOffsetsAreClamped) {
    FilterChainPtr effect = KeyframedEffect(EffectCode::BorderShadow, [](Key& key) { key.param8 = key.position; });
    // Only the head of the keyframe list gets this value. It lies beyond the slider's limit of
    // 100, so the readout must show 100.
    effect->keyframes->param1 = 150;
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsVisible(IDC_BORDER_OUTER_SOFTNESS) || dialog.IsVisible(IDC_BORDER_INNER_SOFTNESS));
        EXPECT_EQ(dialog.Text(IDC_BORDER_SHADOW_X_READOUT), "100");
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        dialog.Click(IDC_ADD_KEYFRAME);
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Key::param8), ElementsAre(0, 50, 100));
}

// The stored style is not the index in the list: 0 is item 0 and 2 is item 1, while 1 and 3 have
// no item and show as no selection (-1). Those two must still be described and must come back
// unchanged after OK.
TEST_F(TrailingEffectDialogTest, EachStoredStyleIsDescribedAndSurvives) {
    struct Style {
        int16_t style;
        int selection;
        std::string description;
        std::string optionsCaption;
        std::string optionsLabel;
    };
    const Style styles[] = {
        {0, 0, "", "", ""},
        {1, -1, "Generate sweeping, wind-like fading trailing effects", "", ""},
        {2, 1, "Generate fading/blurring trailing edge effects", "Defocus Trailing Options", "Defocusing strength:"},
        {3, -1, "Generate fading trailing edge effects which cycle through the color spectrum ",
         "Rainbow Trailing Options", "Hue variation rate:"},
    };
    for (const Style& row : styles) {
        SCOPED_TRACE(row.style);
        FilterChainPtr effect = NewEffect(EffectCode::TrailingEffect, [&](Key& key) { key.param6 = row.style; });
        effect = Edit(std::move(effect), [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Selection(IDC_TRAIL_STYLE), row.selection);
            EXPECT_EQ(dialog.Text(IDC_TRAIL_DESCRIPTION), row.description);
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
            EXPECT_EQ(dialog.IsEnabled(IDC_TRAIL_OPTIONS), !row.optionsCaption.empty());
            // An empty caption in the table marks a style without options, whose button is
            // disabled and must not be opened.
            if (!row.optionsCaption.empty()) {
                dialog.Open(IDC_TRAIL_OPTIONS, [&](DialogDriver& options) {
                    EXPECT_EQ(options.Caption(), row.optionsCaption);
                    EXPECT_EQ(options.Text(IDC_TRAIL_OPTION_LABEL), row.optionsLabel);
                    // This moves the slider away from 50 so that Cancel has something to discard;
                    // param5 is still expected to be 50 at the end.
                    options.DragSliderToEnd(IDC_TRAIL_OPTION);
                    PressCancel(options);
                });
            }
            PressOk(dialog);
        });
        EXPECT_THAT(Keyframes(effect), Each(AllOf(Field(&Key::param6, row.style), Field(&Key::param5, 50))));
    }
}

// The cursor stands at 50, where there is no keyframe, and both existing keyframes must still take
// the new settings. Item 1 is stored as style 2.
TEST_F(TrailingEffectDialogTest, ChangesBetweenKeyframesReachThemAll) {
    const auto effect = Edit(KeyframedEffect(EffectCode::TrailingEffect), [](DialogDriver& dialog) {
        for (const int id : {IDC_SHOW_EFFECT, IDC_QUICK_PLAY, IDC_KEYFRAMES}) EXPECT_FALSE(dialog.IsVisible(id)) << id;
        const Rect timeline = dialog.RectOf(IDC_TIMELINE);
        // Six pixels below the timeline is where a keyframe strip would show; plain background
        // there means that none is drawn.
        EXPECT_EQ(dialog.Pixel({timeline.Center().x, timeline.bottom + 6}), kLightGrey) << "no strip";

        dialog.DragSliderTo(IDC_TIMELINE, 50);
        dialog.Select(IDC_TRAIL_STYLE, 1);
        dialog.Open(IDC_TRAIL_OPTIONS, [](DialogDriver& options) {
            options.DragSliderTo(IDC_TRAIL_OPTION, 80);
            EXPECT_EQ(options.Text(IDC_TRAIL_OPTION_READOUT), "80");
            PressOk(options);
        });
        PressOk(dialog);
    });
    EXPECT_THAT(Keyframes(effect), Each(AllOf(Field(&Key::param6, 2), Field(&Key::param5, 80))));
}

// The script is PressOk alone, so the change comes from opening the dialog. The second keyframe
// takes -20 from the first in place of its own value, and the number is not pulled into the
// slider's range of 0 to 100.
TEST_F(TrailingEffectDialogTest, OpeningGivesEveryKeyframeTheSettingsOfTheFirst) {
    FilterChainPtr effect = KeyframedEffect(EffectCode::TrailingEffect);
    effect->keyframes->param0 = -20;  // beyond the slider
    EXPECT_THAT(Words(Edit(std::move(effect), PressOk), &Key::param0), ElementsAre(-20, -20));
}

}  // namespace
}  // namespace lumox::test
