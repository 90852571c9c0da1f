// What is particular to Wave, Water Drop, Blur and Rectangular-Polar.

#include "resources/fxpanel/blur.h"
#include "resources/fxpanel/rectangular_polar.h"
#include "resources/fxpanel/water_drop.h"
#include "resources/fxpanel/wave.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using Key = KeyframeRecord;

// Of the test card, whose diagonal is 400.
constexpr Point kCentre{160, 120};

using DistortionTest = EffectDialogTest;

// One set of sliders serves both directions: the horizontal values live in param0 to param5, the
// vertical ones in word0 to word5. Changing the direction must load the other set without losing
// what was just dragged, so the horizontal speed is still 200 after the visit to Vertical.
TEST_F(DistortionTest, WaveDirectionsTakeTurnsInTheSlidersAndKeepTheirOwnValues) {
    const auto effect = Edit(EffectCode::Wave, ThenOk([](DialogDriver& dialog) {
                                 EXPECT_EQ(dialog.Selection(IDC_WAVE_DIRECTION), 0);
                                 dialog.DragSliderToEnd(IDC_WAVE_SPEED);

                                 dialog.Select(IDC_WAVE_DIRECTION, 1);
                                 EXPECT_EQ(dialog.Text(IDC_WAVE_DIRECTION_GROUP), "Vertical");
                                 EXPECT_EQ(dialog.Text(IDC_WAVE_MAX_INTENSITY_READOUT), "0");
                                 // The slider counts from 0 while the speed starts at 10, so the
                                 // default of 100 sits at position 90.
                                 EXPECT_EQ(dialog.SliderPosition(IDC_WAVE_SPEED), 90);
                                 dialog.DragSliderToStart(IDC_WAVE_SPEED);
                                 // The smallest length is 50, so the largest cannot be dragged
                                 // below it.
                                 dialog.DragSliderToStart(IDC_WAVE_MAX_LENGTH);
                                 EXPECT_EQ(dialog.SliderPosition(IDC_WAVE_MAX_LENGTH), 50);

                                 dialog.Select(IDC_WAVE_DIRECTION, 0);
                                 EXPECT_EQ(dialog.Text(IDC_WAVE_DIRECTION_GROUP), "Horizontal");
                                 EXPECT_EQ(dialog.Text(IDC_WAVE_SPEED_READOUT), "200");
                             }));
    EXPECT_THAT(Words(effect, &Key::param1), Each(25));
    EXPECT_THAT(Words(effect, &Key::param5), Each(200));
    EXPECT_THAT(Words(effect, &ColorTables::word1), Each(0));
    EXPECT_THAT(Words(effect, &ColorTables::word5), Each(10));
}

// Opening a dialog clamps some fields and leaves others alone, and OK stores what was loaded even
// if nothing was touched. A wave speed of 500 survives though its slider ends at 200, and so does
// a count of 0 drop waves though that slider starts at 1. A blur strength of -40 loses its sign
// instead of being raised to 0.
TEST_F(DistortionTest, OnlySomeStoredValuesAreBroughtIntoRange) {
    const struct {
        EffectCode code;
        WordField field;
        int readoutId;
        int16_t stored;
        int loaded;
    } cases[] = {
        {EffectCode::Wave, &ColorTables::word7, IDC_WAVE_STRENGTH_READOUT, 150, 100},
        {EffectCode::Wave, &Key::param5, IDC_WAVE_SPEED_READOUT, 500, 500},
        {EffectCode::Wave, &Key::param2, IDC_WAVE_MIN_INTENSITY_READOUT, 80, 80},  // above its maximum
        {EffectCode::WaterDrop, &Key::param2, IDC_DROP_AMPLITUDE_READOUT, 150, 100},
        {EffectCode::WaterDrop, &Key::param5, IDC_DROP_WAVES_READOUT, 0, 0},
        {EffectCode::RadialSpinBlur, &Key::param2, IDC_BLUR_STRENGTH_READOUT, -40, 40},
        {EffectCode::MotionBlur, &Key::param3, IDC_BLUR_ANGLE_READOUT, 93, 93},  // finer than its slider
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        // The field may lie in the keyframe or in its colour tables; In finds the word in either
        // place, so one table can serve both kinds.
        auto effect = NewEffect(row.code, [&](Key& key) { row.field.In(key) = row.stored; });
        effect = Edit(std::move(effect), ThenOk([&](DialogDriver& dialog) {
                          EXPECT_EQ(dialog.Text(row.readoutId), std::to_string(row.loaded));
                      }));
        EXPECT_THAT(Words(effect, row.field), Each(row.loaded));
    }
}

TEST_F(DistortionTest, TheEdgeColourIsAnimatedAndCanBeChosenOnlyWhileItIsUsed) {
    const struct {
        EffectCode code;
        int solidColorId;
        int swatchId;
    } cases[] = {{EffectCode::Wave, IDC_WAVE_SOLID_COLOR, IDC_WAVE_SWATCH},
                 {EffectCode::WaterDrop, IDC_DROP_SOLID_COLOR, IDC_DROP_SWATCH},
                 {EffectCode::GaussianBlur, IDC_BLUR_SOLID_COLOR, IDC_BLUR_SWATCH}};
    for (const auto& row : cases) {
        const auto effect = Edit(KeyframedEffect(row.code), ThenOk([&](DialogDriver& dialog) {
                                     const Point swatch = dialog.RectOf(row.swatchId).Center();
                                     // The solid colour is not in use yet, so this double click
                                     // must open no dialog. The expectation follows later on
                                     // purpose: the dialog has to appear for the second double
                                     // click and start with yellow.
                                     dialog.DoubleClickAt(swatch);
                                     dialog.Click(row.solidColorId);
                                     ExpectColorDialog(kCyan, kYellow);
                                     dialog.DoubleClickAt(swatch);
                                     EXPECT_EQ(dialog.Pixel(swatch), kCyan);
                                 }));
        // The cursor is on the first keyframe, so the last one must keep its yellow.
        EXPECT_EQ(Keyframes(effect).front().color0, kCyan);
        EXPECT_EQ(Keyframes(effect).back().color0, kYellow);
    }
}

TEST_F(DistortionTest, TheDropPointAndARadialBlursCentreCanBeDraggedEvenWhileHidden) {
    for (const EffectCode code : {EffectCode::WaterDrop, EffectCode::RadialSpinBlur, EffectCode::RadialZoomBlur}) {
        const auto effect = Edit(KeyframedEffect(code), ThenOk([](DialogDriver& dialog) {
                                     // The mark must reach at least ten pixels to the right of its
                                     // centre.
                                     EXPECT_TRUE(IsMarked(dialog, kCentre + Point{10, 0}));
                                     // A double click on the picture hides the mark, but the point
                                     // can still be grabbed at the same place.
                                     dialog.DoubleClickAt(OnPicture(dialog, {10, 10}));
                                     EXPECT_FALSE(IsMarked(dialog, kCentre));
                                     // The target lies below the picture, which is 240 high, so y
                                     // stops at the lower edge. Heights are stored from the bottom
                                     // up, which makes that 0. Across, 101 / 320 of 32767 is
                                     // 10342. The second keyframe stays at the centre, 16383.
                                     DragOnPicture(dialog, kCentre, {101, 260});
                                 }));
        EXPECT_THAT(Words(effect, &Key::param0), ElementsAre(10342, 16383));  // 101 / 320
        EXPECT_THAT(Words(effect, &Key::param1), ElementsAre(0, 16383));
    }
}

TEST_F(DistortionTest, TheBlurTypeDecidesWhatCanBeSetAndBecomesTheCode) {
    const auto effect = Edit(EffectCode::MotionBlur, ThenOk([](DialogDriver& dialog) {
                                 // The direction buttons and the centre mark belong to the radial
                                 // blurs and the angle to motion blur. Gaussian blur has neither,
                                 // so both arguments are false for it.
                                 const auto expectUsable = [&](bool radial, bool motion) {
                                     EXPECT_EQ(dialog.IsEnabled(IDC_BLUR_CLOCKWISE_OR_IN), radial);
                                     EXPECT_EQ(IsMarked(dialog, kCentre), radial);
                                     EXPECT_EQ(dialog.IsEnabled(IDC_BLUR_ANGLE), motion);
                                 };
                                 const auto directions = [&] {
                                     return dialog.Text(IDC_BLUR_DIRECTION_GROUP) + ": " +
                                            dialog.Text(IDC_BLUR_CLOCKWISE_OR_IN) + ", " +
                                            dialog.Text(IDC_BLUR_COUNTERCLOCKWISE_OR_OUT);
                                 };
                                 EXPECT_TRUE(dialog.IsChecked(IDC_BLUR_MOTION));
                                 expectUsable(false, true);

                                 dialog.Click(IDC_BLUR_RADIAL_ZOOM);
                                 expectUsable(true, false);
                                 dialog.Click(IDC_BLUR_MOTION);
                                 // Going back to motion blur leaves the captions as they were for
                                 // zoom; they change when the other radial type is chosen.
                                 EXPECT_EQ(directions(), "Direction of Zoom: In, Out");
                                 dialog.Click(IDC_BLUR_RADIAL_SPIN);
                                 EXPECT_EQ(directions(), "Direction of Spin: Clockwise, CounterClockwise");

                                 dialog.Click(IDC_BLUR_GAUSSIAN);
                                 expectUsable(false, false);
                                 // Unlike a mark hidden by a double click, the centre of a
                                 // Gaussian blur cannot be dragged, so param0 must stay at 16383.
                                 DragOnPicture(dialog, kCentre, {50, 50});
                             }));
    EXPECT_EQ(effect->code, EffectCode::GaussianBlur);
    EXPECT_THAT(Words(effect, &Key::param0), Each(16383));
}

// The edited effect is fed back into a second dialog, so the button must follow the code that the
// first one stored. This covers the change in both directions.
TEST_F(DistortionTest, ThePolarMappingBecomesTheCode) {
    auto effect = Edit(EffectCode::PolarToRectangular, ThenOk([](DialogDriver& dialog) {
                           EXPECT_TRUE(dialog.IsChecked(IDC_POLAR_TO_RECTANGULAR));
                           dialog.Click(IDC_POLAR_TO_POLAR);
                       }));
    EXPECT_EQ(effect->code, EffectCode::RectangularToPolar);

    effect = Edit(std::move(effect), ThenOk([](DialogDriver& dialog) {
                      EXPECT_TRUE(dialog.IsChecked(IDC_POLAR_TO_POLAR));
                      dialog.Click(IDC_POLAR_TO_RECTANGULAR);
                  }));
    EXPECT_EQ(effect->code, EffectCode::PolarToRectangular);
}

TEST_F(DistortionTest, ThePoleWinsOverATinyCircleAndBothAreStoredRounded) {
    // A radius of 300 is 300 / 32767 of the 400 pixel diagonal, about 3.7 pixels, so a grab two
    // pixels from the centre is near both the pole and the circle.
    auto effect = NewEffect(EffectCode::RectangularToPolar, [](Key& key) { key.param2 = 300; });
    effect = Edit(std::move(effect), ThenOk([](DialogDriver& dialog) {
                      DragOnPicture(dialog, {162, 120}, {103, 78});
                      // The pole is now at (103, 78). Six pixels to its right the circle is the
                      // nearer target, and the drag to x = 166 gives a radius of 166 - 103 = 63
                      // pixels.
                      DragOnPicture(dialog, {109, 78}, {166, 78});

                      // Here hidden marks cannot be dragged, in contrast to the drop point and the
                      // radial centre. The last drag must change nothing, so the results still
                      // belong to (103, 78). Its height counts from the bottom: 240 - 78 = 162.
                      // The exact value is 22117.7, stored as 22118.
                      dialog.DoubleClickAt(OnPicture(dialog, {10, 10}));
                      DragOnPicture(dialog, {103, 78}, kCentre);
                  }));
    EXPECT_THAT(Words(effect, &Key::param0), Each(10547));  // 103 / 320
    EXPECT_THAT(Words(effect, &Key::param1), Each(22118));  // 162 / 240
    EXPECT_THAT(Words(effect, &Key::param2), Each(5161));   // 63 / 400
}

}  // namespace
}  // namespace lumox::test
