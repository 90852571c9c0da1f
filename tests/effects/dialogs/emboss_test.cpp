/*
 * Gives an emboss effect one colour picked off the picture and another from the colour dialog,
 * then checks both keyframes.
 */
#include "resources/fxpanel/emboss.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using EmbossTest = EffectDialogTest;

TEST_F(EmbossTest, BaseColourIsTakenAsItIsHoweverNearToGrey) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Emboss), [](DialogDriver& dialog) {
        dialog.Click(IDC_EMBOSS_PICK_COLOR);
        dialog.ClickAt(OnPicture(dialog, {50, 38}));
        // At the timeline's end the next colour goes to the second keyframe, leaving the first as
        // picked.
        dialog.DragSliderToEnd(IDC_TIMELINE);
        // Has to precede the double-click that brings up the colour dialog.
        ExpectColorDialog(RGB(120, 125, 128), kGrey);
        dialog.DoubleClickAt(dialog.RectOf(IDC_EMBOSS_SWATCH).Center());
        PressOk(dialog);
    });
    EXPECT_EQ(effect->keyframes->color1, RGB(25, 38, 30));
    // Channels only 8 apart must not be evened out to grey.
    EXPECT_EQ(effect->keyframes->next->color1, RGB(120, 125, 128));
}

}  // namespace
}  // namespace lumox::test
