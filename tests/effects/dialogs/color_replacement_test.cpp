/*
 * Drives the shared dialog of Color Replacement and Color Pass through scripts and checks which
 * colours end up in the keyframes. A pick button arms a pick, and the next click supplies the
 * colour, from the picture or from a swatch; moving the cursor drops it. The tests lean on the
 * starting colours, red in color1 and blue in color2, to tell an untouched value from a written
 * one.
 */
#include "resources/fxpanel/color_replacement.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::Field;
using ColorReplacementTest = EffectDialogTest;

TEST_F(ColorReplacementTest, PickTakesThePixelUnderThePointerOrAnotherSwatch) {
    const auto effect = Edit(KeyframedEffect(EffectCode::ColorReplacement), [](DialogDriver& dialog) {
        // The new colour is picked first, while the old swatch is still red. In the other order
        // the swatch would already show the pixel from the picture, and color2 would not become
        // red. The second keyframe keeps red and blue, as the edit belongs to the keyframe under
        // the cursor.
        dialog.Click(IDC_REPLACE_PICK_NEW);
        dialog.ClickAt(dialog.RectOf(IDC_REPLACE_OLD_SWATCH).Center());
        dialog.Click(IDC_REPLACE_PICK_OLD);
        dialog.ClickAt(OnPicture(dialog, {101, 77}));
        PressOk(dialog);
    });
    EXPECT_EQ(effect->keyframes->color1, TestCardPixel({101, 77}));
    EXPECT_EQ(effect->keyframes->color2, kRed);
    EXPECT_EQ(effect->keyframes->next->color1, kRed);
    EXPECT_EQ(effect->keyframes->next->color2, kBlue);
}

TEST_F(ColorReplacementTest, OneClickServesBothPicksAndANearGreyBecomesGrey) {
    const auto effect = Edit(EffectCode::ColorReplacement, [](DialogDriver& dialog) {
        dialog.Click(IDC_REPLACE_PICK_OLD);
        dialog.Click(IDC_REPLACE_PICK_NEW);
        // The channels lie close together and are replaced by their mean: (25 + 38 + 30) / 3 = 31.
        dialog.ClickAt(OnPicture(dialog, {50, 38}));  // red 25, green 38, blue 30
        PressOk(dialog);
    });
    EXPECT_THAT(Keyframes(effect), Each(Field(&KeyframeRecord::color1, RGB(31, 31, 31))));
    EXPECT_THAT(Keyframes(effect), Each(Field(&KeyframeRecord::color2, RGB(31, 31, 31))));
}

TEST_F(ColorReplacementTest, MovingTheCursorCallsOffAPick) {
    const auto effect = Edit(EffectCode::ColorReplacement, [](DialogDriver& dialog) {
        dialog.Click(IDC_REPLACE_PICK_OLD);
        dialog.Click(IDC_STEP_FORWARD);
        dialog.ClickAt(OnPicture(dialog, {101, 77}));
        PressOk(dialog);
    });
    EXPECT_EQ(effect->keyframes->color1, kRed);
}

TEST_F(ColorReplacementTest, ColorPassHasOneColour) {
    const auto effect = Edit(EffectCode::ColorPass, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_REPLACE_PICK_OLD), "Pick Color");
        EXPECT_FALSE(dialog.IsVisible(IDC_REPLACE_PICK_NEW));
        const Point hiddenSwatch = dialog.RectOf(IDC_REPLACE_NEW_SWATCH).Center();
        EXPECT_EQ(dialog.Pixel(hiddenSwatch), kLightGrey);
        // No colour dialog is expected yet, so this double click must open nothing, and color2
        // must still be blue at the end. The colour chosen afterwards is also evened out: (120 +
        // 125 + 128) / 3 = 124.3, stored as 124.
        dialog.DoubleClickAt(hiddenSwatch);
        ExpectColorDialog(RGB(120, 125, 128), kRed);
        dialog.DoubleClickAt(dialog.RectOf(IDC_REPLACE_OLD_SWATCH).Center());
        PressOk(dialog);
    });
    EXPECT_EQ(effect->keyframes->color1, RGB(124, 124, 124));
    EXPECT_EQ(effect->keyframes->color2, kBlue);
}

// Both effects start with word1 at 1 in the case table, so the unchecked box of Color Pass cannot
// be showing that word; each effect has a flag of its own behind the one control.
TEST_F(ColorReplacementTest, CheckBoxShowsTheFlagOfItsEffect) {
    for (const bool replaces : {true, false}) {
        Edit(replaces ? EffectCode::ColorReplacement : EffectCode::ColorPass, [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Text(IDC_REPLACE_OPTION), replaces ? "Maintain Relative Shade" : "Reverse");
            EXPECT_EQ(dialog.IsChecked(IDC_REPLACE_OPTION), replaces);
            PressCancel(dialog);
        });
    }
}

}  // namespace
}  // namespace lumox::test
