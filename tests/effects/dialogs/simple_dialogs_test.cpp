// What is particular to Color Filter, Posterize, Flip, Mirror and Mosaic.

#include "resources/fxpanel/color_filter.h"
#include "resources/fxpanel/flip.h"
#include "resources/fxpanel/mirror.h"
#include "resources/fxpanel/mosaic.h"
#include "resources/fxpanel/posterize.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;

// Samples the pixel just outside the control's top left corner, where the frame of a pressed
// swatch is grey.
bool LooksPressed(const DialogDriver& dialog, int id) {
    return dialog.Pixel(dialog.RectOf(id).TopLeft() - Point{1, 1}) == kGrey;
}

TEST_F(EffectDialogTest, ColorFilterPressesTheSwatchThatIsClickedOrPasted) {
    const auto effect = Edit(KeyframedEffect(EffectCode::ColorFilter), [](DialogDriver& dialog) {
        const Point magenta = dialog.RectOf(IDC_FILTER_MAGENTA).Center();
        EXPECT_EQ(dialog.Pixel(magenta), kMagenta);
        dialog.ClickAt(magenta);
        EXPECT_FALSE(LooksPressed(dialog, IDC_FILTER_RED));
        // Magenta is copied before green is clicked, so the paste has to move the pressed look
        // back as well as the stored value.
        dialog.Click(IDC_COPY_SETTINGS);
        dialog.ClickAt(dialog.RectOf(IDC_FILTER_GREEN).Center());
        EXPECT_TRUE(LooksPressed(dialog, IDC_FILTER_GREEN));

        dialog.Click(IDC_PASTE_SETTINGS);
        EXPECT_FALSE(LooksPressed(dialog, IDC_FILTER_GREEN));
        EXPECT_TRUE(LooksPressed(dialog, IDC_FILTER_MAGENTA));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param9), Each(4));
}

// The value 200 lies between two slider steps and is shown at 127, the place of 199. OK must not
// write 199 back when the slider was not moved.
TEST_F(EffectDialogTest, PosterizeHasASquareLawSliderThatKeepsAValueBetweenItsSteps) {
    const auto between = [](KeyframeRecord& key) { key.param0 = 200; };
    auto effect = Edit(NewEffect(EffectCode::Posterize, between), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.SliderPosition(IDC_POSTERIZE_LEVELS), 127);  // which stands for 199
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(200));

    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_POSTERIZE_LEVELS, 41);
        PressOk(dialog);
    });
    // A linear slider that has 199 at 127 would give about 64 at 41. The expected 30 shows the
    // curve.
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(30));
}

// None of the three dialogs has a radio for mode 5. The last one is marked instead, yet OK must
// keep the 5.
TEST_F(EffectDialogTest, AnUnknownModeMarksTheLastRadioAndOnlyMosaicOffersInterpolation) {
    const struct {
        EffectCode code;
        int lastRadio;
    } cases[] = {{EffectCode::Flip, IDC_FLIP_BOTH},
                 {EffectCode::Mirror, IDC_MIRROR_BOTTOM},
                 {EffectCode::Mosaic, IDC_MOSAIC_SPECIAL}};
    for (const auto& row : cases) {
        const auto effect =
            Edit(NewEffect(row.code, [](KeyframeRecord& key) { key.param9 = 5; }), [&](DialogDriver& dialog) {
                EXPECT_TRUE(dialog.IsChecked(row.lastRadio));
                // Keyframes are switched on before the check, so whether interpolation is enabled
                // depends on the effect.
                dialog.Click(IDC_KEYFRAMES);
                EXPECT_EQ(dialog.IsEnabled(IDC_INTERPOLATION), row.code == EffectCode::Mosaic);
                PressOk(dialog);
            });
        EXPECT_THAT(Words(effect, &KeyframeRecord::param9), Each(5));
    }
}

}  // namespace
}  // namespace lumox::test
