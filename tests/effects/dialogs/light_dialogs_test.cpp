// What is particular to Shading, Highlight, Lens Reflection and Star Highlight.

#include "platform/base/text.h"
#include "resources/fxpanel/highlight.h"
#include "resources/fxpanel/lens_reflection.h"
#include "resources/fxpanel/shading.h"
#include "resources/fxpanel/star_highlight.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Key = KeyframeRecord;

using ShadingDialogTest = EffectDialogTest;
using HighlightDialogTest = EffectDialogTest;
using LensReflectionDialogTest = EffectDialogTest;
using StarHighlightDialogTest = EffectDialogTest;

constexpr Point kMiddle{160, 120};
constexpr COLORREF kBrown = RGB(120, 60, 10);

// Tests four red pixels, two steps from the point on each side. The centre itself is not tested.
bool ShowsMarkerAt(const DialogDriver& dialog, Point point) {
    const auto isRed = [&](Point offset) { return dialog.Pixel(OnPicture(dialog, point + offset)) == kRed; };
    return isRed({-2, 0}) && isRed({2, 0}) && isRed({0, -2}) && isRed({0, 2});
}

// The same double click hides the marker and shows it again, so its effect depends on the state
// before. The spot lies away from the places where these tests put markers.
void ToggleMarker(DialogDriver& dialog) {
    dialog.DoubleClickAt(OnPicture(dialog, {300, 10}));
}

TEST_F(ShadingDialogTest, LightCountsFromTheCentreAndComesBackWhereItWasPut) {
    FilterChainPtr effect = Edit(EffectCode::Shading, [](DialogDriver& dialog) {
        ToggleMarker(dialog);
        EXPECT_FALSE(ShowsMarkerAt(dialog, kMiddle));
        // Hiding the light's marker does not stop it from being dragged, unlike the markers of
        // Highlight and Star Highlight.
        DragOnPicture(dialog, kMiddle, {59, 191});
        PressOk(dialog);
    });
    // The light is 59 - 160 = -101 pixels from the centre.
    EXPECT_THAT(Words(effect, &ColorTables::word0), Each(-10340));  // 2 × trunc(-101 / 320 × 16383)
    // Heights count upwards, so 191, which is 71 below the centre, gives a negative value.
    EXPECT_THAT(Words(effect, &ColorTables::word1), Each(-9692));   // 2 × trunc(-71 / 240 × 16383)

    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        // The marker is visible again on reopening, and the cut in the stored value does not shift
        // it by a pixel.
        EXPECT_TRUE(ShowsMarkerAt(dialog, {59, 191}));
        DragOnPicture(dialog, {59, 191}, {400, -8});
        PressOk(dialog);
    });
    // The drop is held at the top right corner, half a picture from the centre: 2 × trunc(0.5 ×
    // 16383) = 16382.
    EXPECT_THAT(Words(effect, &ColorTables::word0), Each(16382));
    EXPECT_THAT(Words(effect, &ColorTables::word1), Each(16382));
}

TEST_F(ShadingDialogTest, LightBeyondThePictureLoadsAtItsEdge) {
    const auto effect =
        Edit(NewEffect(EffectCode::Shading, [](Key& key) { key.colorTables->word0 = -30000; }), PressOk);
    EXPECT_THAT(Words(effect, &ColorTables::word0), Each(-16383));
}

TEST_F(ShadingDialogTest, AdvancedWidensTheDialogOnceAndFitsBothLayouts) {
    Edit(EffectCode::Shading, [](DialogDriver& dialog) {
        const auto sliders = {IDC_SHADING_AMBIENT, IDC_SHADING_REFLECTION, IDC_SHADING_GLOSSINESS};
        // Before Advanced the extra sliders must be both hidden and disabled.
        for (const int id : sliders) EXPECT_FALSE(dialog.IsVisible(id) || dialog.IsEnabled(id)) << id;

        dialog.Click(IDC_SHADING_ADVANCED);
        // The button works once; it is disabled after widening the dialog.
        EXPECT_FALSE(dialog.IsEnabled(IDC_SHADING_ADVANCED));
        EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        // Turning keyframes on switches to the other layout while the dialog is wide, so the wide
        // form is checked in both.
        dialog.Click(IDC_KEYFRAMES);
        EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        for (const int id : sliders) EXPECT_TRUE(dialog.IsVisible(id) && dialog.IsEnabled(id)) << id;
        PressCancel(dialog);
    });
}

TEST_F(ShadingDialogTest, EachSwatchSetsItsColourAndTheSurfaceOnlyWhenSolid) {
    const auto effect = Edit(EffectCode::Shading, [](DialogDriver& dialog) {
        dialog.Click(IDC_SHADING_ADVANCED);
        // No colour dialog is announced yet: the surface swatch must not react until solid colour
        // is chosen.
        dialog.DoubleClickAt(dialog.RectOf(IDC_SHADING_SURFACE_SWATCH).Center());
        dialog.Click(IDC_SHADING_SOLID_COLOR);
        for (const auto& [id, color] : {std::pair{IDC_SHADING_LIGHT_SWATCH, kCyan},
                                        {IDC_SHADING_AMBIENT_SWATCH, kGreen},
                                        {IDC_SHADING_SURFACE_SWATCH, kBrown}}) {
            ExpectColorDialog(color);
            dialog.DoubleClickAt(dialog.RectOf(id).Center());
            EXPECT_EQ(dialog.Pixel(dialog.RectOf(id).Center()), color);
        }
        PressOk(dialog);
    });
    // Light, ambient and surface go to color1, color2 and color3, and with keyframes off to both
    // ends.
    EXPECT_THAT(Keyframes(effect),
                Each(AllOf(Field(&Key::color1, kCyan), Field(&Key::color2, kGreen), Field(&Key::color3, kBrown))));
}

TEST_F(ShadingDialogTest, MaskReachesKeyframesWithoutOneAndAllWithKeyframesOff) {
    const std::string path = m_folder.Write("Relief.BMP", "x");
    const Script choose = [&](DialogDriver& dialog) {
        // The mask button is usable only after the shape is taken from a clip, so that click comes
        // first.
        EXPECT_FALSE(dialog.IsEnabled(IDC_SHADING_MASK));
        dialog.Click(IDC_SHADING_SHAPE_FROM_CLIP);
        ExpectFileDialog(path);
        dialog.Click(IDC_SHADING_MASK);
        EXPECT_EQ(dialog.Text(IDC_SHADING_MASK_NAME), "Relief.BMP");
        PressOk(dialog);
    };
    const auto older = [](Key& key) { StoreFieldTextCut(key.text1, "/masks/older.bmp"); };

    // Without a mask of its own, the second keyframe takes the chosen one too.
    EXPECT_THAT(Texts(Edit(KeyframedEffect(EffectCode::Shading), choose)), ElementsAre(path, path));
    // With one of its own it keeps that, and only the keyframe under the cursor changes.
    EXPECT_THAT(Texts(Edit(KeyframedEffect(EffectCode::Shading, older), choose)),
                ElementsAre(path, "/masks/older.bmp"));
    // With keyframes off both ends are replaced, whatever they held.
    EXPECT_THAT(Texts(Edit(NewEffect(EffectCode::Shading, older), choose)), ElementsAre(path, path));
}

TEST_F(HighlightDialogTest, SparkleAndFlareTakeTurnsInTheControls) {
    // Gives the two kinds different values, 20 for the sparkle and 80 for the flare, so that
    // showing the wrong one is noticed.
    const auto distinct = [](Key& key) {
        key.colorTables->word6 = 20;
        key.colorTables->word2 = 80;
        key.color1 = kBrown;
    };
    FilterChainPtr effect = NewEffect(EffectCode::Highlight, distinct);
    const std::string before = Describe(effect);

    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        const auto expectShown = [&](const char* kind, const char* variation, int intensity, COLORREF outer,
                                     bool sparkle) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(dialog.Text(IDC_HIGHLIGHT_KIND), kind);
            EXPECT_EQ(dialog.Text(IDC_HIGHLIGHT_KIND_GROUP), kind);
            EXPECT_EQ(dialog.Text(IDC_HIGHLIGHT_VARIATION), variation);
            // The same box has another text and another default for each kind, so both have to
            // change together.
            EXPECT_EQ(dialog.IsChecked(IDC_HIGHLIGHT_VARIATION), !sparkle);
            EXPECT_EQ(dialog.SliderPosition(IDC_HIGHLIGHT_INTENSITY), intensity);
            EXPECT_EQ(dialog.Text(IDC_HIGHLIGHT_INTENSITY_READOUT), std::to_string(intensity));
            EXPECT_EQ(dialog.Pixel(dialog.RectOf(IDC_HIGHLIGHT_OUTER_SWATCH).Center()), outer);
            EXPECT_EQ(dialog.IsVisible(IDC_HIGHLIGHT_ARMS), sparkle);
            EXPECT_EQ(dialog.IsVisible(IDC_HIGHLIGHT_OUTER_RING), !sparkle);
            // Only the sparkle is enabled at first.
            EXPECT_EQ(dialog.IsChecked(IDC_HIGHLIGHT_ENABLE), sparkle);
            EXPECT_EQ(dialog.IsEnabled(IDC_HIGHLIGHT_PICK_INNER), sparkle);
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        };
        dialog.Select(IDC_HIGHLIGHT_KIND, 1);
        expectShown("Flare", "No Decay", 80, kBrown, false);
        // The flare is not enabled, so its swatch must not open a colour dialog, and none is
        // announced.
        dialog.DoubleClickAt(dialog.RectOf(IDC_HIGHLIGHT_OUTER_SWATCH).Center());
        dialog.Select(IDC_HIGHLIGHT_KIND, 0);
        expectShown("Sparkle", "Add lower intensity arms", 20, kRed, true);
        PressOk(dialog);
    });
    // Going to the flare and back only changes which values are shown. Storing them under the
    // wrong kind would alter the record.
    EXPECT_EQ(Describe(effect), before);
}

TEST_F(HighlightDialogTest, ColoursGoToTheKindThatIsShown) {
    const auto effect = Edit(EffectCode::Highlight, [](DialogDriver& dialog) {
        // Both pick buttons stay pressed together, and the single click that follows on the
        // picture sets both colours.
        dialog.Click(IDC_HIGHLIGHT_PICK_OUTER);
        dialog.Click(IDC_HIGHLIGHT_PICK_INNER);
        dialog.ClickAt(OnPicture(dialog, {41, 77}));

        dialog.Select(IDC_HIGHLIGHT_KIND, 1);
        // The flare starts disabled, so it has to be enabled before its swatch reacts.
        dialog.Click(IDC_HIGHLIGHT_ENABLE);
        ExpectColorDialog(kBrown, kWhite);
        dialog.DoubleClickAt(dialog.RectOf(IDC_HIGHLIGHT_INNER_SWATCH).Center());
        PressOk(dialog);
    });
    const COLORREF picked = TestCardPixel({41, 77});
    // color1 and color2 belong to the flare, color3 and color4 to the sparkle. The flare's outer
    // colour was not touched and keeps its red.
    EXPECT_THAT(Keyframes(effect), Each(AllOf(Field(&Key::color1, kRed), Field(&Key::color2, kBrown),
                                              Field(&Key::color3, picked), Field(&Key::color4, picked))));
}

TEST_F(HighlightDialogTest, MarkerIsThereOnlyForAManualHighlight) {
    const auto effect = Edit(EffectCode::Highlight, [](DialogDriver& dialog) {
        EXPECT_FALSE(ShowsMarkerAt(dialog, kMiddle));
        // Without manual placement this drag must do nothing; the marker later appears in the
        // middle, not at (10, 10).
        DragOnPicture(dialog, kMiddle, {10, 10});
        dialog.Click(IDC_HIGHLIGHT_MANUAL);
        EXPECT_TRUE(ShowsMarkerAt(dialog, kMiddle));
        DragOnPicture(dialog, kMiddle, {80, 60});
        ToggleMarker(dialog);
        // The marker is hidden by now, so this drag must not count either.
        DragOnPicture(dialog, {80, 60}, {10, 10});
        PressOk(dialog);
    });
    // x = 80 is a quarter of the width: 0.25 × 32767, cut to 8191.
    EXPECT_THAT(Words(effect, &Key::param0), Each(8191));
    // y = 60 is three quarters up from the bottom: 0.75 × 32767, cut to 24575.
    EXPECT_THAT(Words(effect, &Key::param1), Each(24575));
}

TEST_F(LensReflectionDialogTest, OkPutsTheClipBackWhereverTheCursorIs) {
    for (const int position : {0, 50}) {
        // The level equals the position, so the keyframes hold 0 and 100. Values shown at 50 would
        // differ from both and be noticed if they were stored.
        FilterChainPtr effect =
            KeyframedEffect(EffectCode::LensReflection, [](Key& key) { key.param2 = key.position; });
        effect = Edit(std::move(effect), [&](DialogDriver& dialog) {
            dialog.Click(IDC_REFLECTION_ONLY);
            dialog.DragSliderTo(IDC_TIMELINE, 100);
            // Set at the first keyframe, the box holds for the whole clip and so is still checked
            // at the last.
            EXPECT_TRUE(dialog.IsChecked(IDC_REFLECTION_ONLY));
            dialog.DragSliderTo(IDC_TIMELINE, position);
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &Key::param4), ElementsAre(1, 1));
        // OK with the cursor at 50 must not write the values shown there into either keyframe.
        EXPECT_THAT(Words(effect, &Key::param2), ElementsAre(0, 100));
    }
}

TEST_F(LensReflectionDialogTest, HiddenMarkerStillDragsAndLevelsLoadUnclamped) {
    // 150 must appear and be stored as it is, not brought back into the slider's range on loading.
    FilterChainPtr effect = NewEffect(EffectCode::LensReflection, [](Key& key) { key.param2 = 150; });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_REFLECTION_INTENSITY_READOUT), "150");
        ToggleMarker(dialog);
        DragOnPicture(dialog, kMiddle, {330, 250});
        PressOk(dialog);
    });
    // The drop is held at the bottom right corner. Heights count from the bottom, so param1 is 0.
    EXPECT_THAT(Keyframes(effect),
                Each(AllOf(Field(&Key::param0, 32767), Field(&Key::param1, 0), Field(&Key::param2, 150))));
}

TEST_F(StarHighlightDialogTest, CentreAndRimDragUnlessHidden) {
    // The diagonal is 400 pixels, so the rim starts at 25.
    const auto effect = Edit(EffectCode::StarHighlight, [](DialogDriver& dialog) {
        // Brings the rim from 25 to 3 pixels from the centre, so that both handles lie close
        // together.
        DragOnPicture(dialog, {185, 120}, {163, 120});
        // The mouse goes down right on the rim, yet the centre is the one that moves, and the rim
        // keeps its distance.
        DragOnPicture(dialog, {163, 120}, {80, 60});  // within reach of both
        EXPECT_TRUE(ShowsMarkerAt(dialog, {80, 60}));
        ToggleMarker(dialog);
        DragOnPicture(dialog, {80, 60}, {10, 10});
        PressOk(dialog);
    });
    // 80 / 320 and 180 / 240 of 16383 are cut to 4095 and 12287. The radius is measured against
    // the diagonal: 3 / 400 × 16383, cut to 122.
    EXPECT_THAT(Keyframes(effect),
                Each(AllOf(Field(&Key::param0, 4095), Field(&Key::param1, 12287), Field(&Key::param2, 122))));
}

TEST_F(StarHighlightDialogTest, ScaledValuesComeBackAsTheyWereSet) {
    FilterChainPtr effect = Edit(EffectCode::StarHighlight, [](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_STAR_HIGHLIGHT_INTENSITY, 50);
        dialog.DragSliderTo(IDC_STAR_HIGHLIGHT_ANGLE, 18);
        PressOk(dialog);
    });
    // Half of 16383 is 8191.5, and the stored value lies just above it, so it does not read back
    // as 49.
    EXPECT_THAT(Words(effect, &Key::param4), Each(8192));
    // Slider position 18 stands for -90 degrees: -90 / 360 × 16383, cut to -4095. The readout has
    // to round to show -90 again.
    EXPECT_THAT(Words(effect, &ColorTables::word0), Each(-4095));

    effect->keyframes->param3 = 1;  // fewer arms than the slider offers
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_STAR_HIGHLIGHT_INTENSITY_READOUT), "50");
        EXPECT_EQ(dialog.Text(IDC_STAR_HIGHLIGHT_ANGLE_READOUT), "-90");
        EXPECT_EQ(dialog.Text(IDC_STAR_HIGHLIGHT_ARMS_READOUT), "1");
        PressOk(dialog);
    });
    // Only the first keyframe was changed by hand; with keyframes off OK gives its value to both
    // ends, without raising it to the slider's minimum.
    EXPECT_THAT(Words(effect, &Key::param3), Each(1));
}

}  // namespace
}  // namespace lumox::test
