/*
 * Drags the centre and the rim of a lens on the test card and checks the words stored for them,
 * then which controls can be used and how an angle is shown. Places are stored as fractions of
 * 32767: the centre by the picture's width and by its height counted from the bottom, the radius
 * by the diagonal. Saving cuts the fractions and does not round them. EditTwirl runs a script,
 * presses OK and returns the effect, whose words are then compared in each keyframe.
 */
#include "resources/fxpanel/twirl_lens_rotate.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;

// Of a new effect, on the test card, whose diagonal is 400.
constexpr Point kCentre{160, 120};
// 100 pixels from the centre, a quarter of the diagonal, which is stored as 8191.
constexpr Point kRim{260, 120};

// Starts from a new effect on each call; what is passed as change alters the keyframes before the
// dialog reads them.
class TwirlTest : public EffectDialogTest {
protected:
    // OK is pressed after the script.
    FilterChainPtr EditTwirl(const Script& script, const std::function<void(KeyframeRecord&)>& change = {}) {
        return Edit(NewEffect(EffectCode::TwirlLensRotate, change), [&](DialogDriver& dialog) {
            script(dialog);
            PressOk(dialog);
        });
    }
};

TEST_F(TwirlTest, TheDraggedLensIsStoredAsFractionsAndComesBackToTheSamePixels) {
    auto effect = EditTwirl([](DialogDriver& dialog) {
        // The rim goes first, to 63 pixels straight below the centre. Dragging the centre
        // afterwards takes the rim along, so the radius stays 63.
        DragOnPicture(dialog, kRim, {160, 183});
        DragOnPicture(dialog, kCentre, {101, 77});
        EXPECT_EQ(dialog.Pixel(OnPicture(dialog, kCentre)), TestCardPixel(kCentre));
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(10342));  // 101 / 320
    EXPECT_THAT(Words(effect, &KeyframeRecord::param1), Each(22254));  // 163 / 240
    EXPECT_THAT(Words(effect, &KeyframeRecord::param3), Each(5160));   // 63 / 400

    Edit(std::move(effect), [](DialogDriver& dialog) {
        // Four places on the marker, 6 pixels from the centre, and the rim at 101 + 63 = 164. As
        // 10342 * 320 / 32767 is 100.999, loading has to round, or the lens would come back a
        // pixel off.
        for (const Point point : {Point{107, 77}, {95, 77}, {101, 71}, {101, 83}, {164, 77}}) {
            EXPECT_TRUE(IsMarked(dialog, point)) << point.x << "," << point.y;
        }
        PressCancel(dialog);
    });
}

TEST_F(TwirlTest, TheCentreStopsAtThePicturesEdgesAndTheRadiusAtTenPixels) {
    const auto effect = EditTwirl([](DialogDriver& dialog) {
        // Only 2 pixels from the centre, so the radius is raised to 10: 10 * 32767 / 400 is 819.
        DragOnPicture(dialog, kRim, {162, 120});
        // Past the right and the bottom edge. The right edge counts as the full width, 32767, and
        // the bottom as 0.
        DragOnPicture(dialog, kCentre, {400, 260});
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(32767));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param1), Each(0));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param3), Each(819));
}

TEST_F(TwirlTest, ATinyRimWinsOverTheCentreAndANegativePlaceIsTheEdge) {
    const auto effect = EditTwirl(
        [](DialogDriver& dialog) {
            // The centre is taken as (0, 120) and the rim is 300 * 400 / 32767, about 4 pixels,
            // from it, so the press is near both. Had the centre been grabbed, param0 would become
            // 4095; instead the radius becomes 40.
            DragOnPicture(dialog, {2, 120}, {40, 120});
        },
        [](KeyframeRecord& key) {
            key.param0 = -5000;
            key.param3 = 300;
        });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(0));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param3), Each(3276));
}

TEST_F(TwirlTest, WhatIsNotShownCannotBeGrabbed) {
    const auto effect = EditTwirl([](DialogDriver& dialog) {
        // The cursor shows that the rim can be grabbed until the fitted lens takes it away.
        dialog.MoveTo(OnPicture(dialog, kRim));
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_POINT_CURSOR);
        dialog.Click(IDC_TWIRL_FITTED_LENS);
        EXPECT_FALSE(IsMarked(dialog, kRim));
        DragOnPicture(dialog, kRim, {200, 120});

        // A double-click on the picture hides the marks, so the drag after it must find no centre.
        dialog.DoubleClickAt(OnPicture(dialog, {10, 10}));
        EXPECT_FALSE(IsMarked(dialog, kCentre));
        DragOnPicture(dialog, kCentre, {50, 50});
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(16383));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param3), Each(8191));
}

TEST_F(TwirlTest, TheLensTypeAndTheEdgeChoiceDecideWhatCanBeSet) {
    const auto effect = EditTwirl([](DialogDriver& dialog) {
        const Point swatch = dialog.RectOf(IDC_TWIRL_SWATCH).Center();
        // Of the double-clicks on the swatch, only the one after the solid colour is chosen is
        // expected to open the colour dialog, which starts from yellow.
        dialog.DoubleClickAt(swatch);
        dialog.Click(IDC_TWIRL_SOLID_COLOR);
        ExpectColorDialog(kCyan, kYellow);
        dialog.DoubleClickAt(swatch);

        dialog.Click(IDC_TWIRL_PINCH);
        EXPECT_FALSE(dialog.IsEnabled(IDC_TWIRL_DISTANCE));
        EXPECT_TRUE(dialog.IsEnabled(kTwirlRotation.turns));
        dialog.Click(IDC_TWIRL_RECTANGULAR_PINCH);
        EXPECT_FALSE(dialog.IsEnabled(kTwirlRotation.turns));
        dialog.DoubleClickAt(swatch);
    });
    EXPECT_EQ(effect->keyframes->color0, kCyan);
}

TEST_F(TwirlTest, AStoredAngleIsSplitIntoTurnsAndDegreesAndNotChangedByThat) {
    // 3960 degrees are 11 turns, but the turns stop at 10, which leaves 360. -453 is split into -1
    // and -93, both with the sign of the whole, and -453 / 360 reads -1.26.
    const struct {
        int16_t degrees;
        std::string shown;
    } cases[] = {{3960, "10 360 11.00"}, {-3960, "-10 -360 -11.00"}, {-453, "-1 -93 -1.26"}, {92, "0 92  0.26"}};
    for (const auto& row : cases) {
        const auto effect = EditTwirl(
            [&](DialogDriver& dialog) {
                EXPECT_EQ(dialog.Text(kTwirlRotation.turnsReadout) + " " + dialog.Text(kTwirlRotation.angleReadout) +
                              " " + dialog.Text(kTwirlRotation.total),
                          row.shown);
            },
            [&](KeyframeRecord& key) { key.param5 = row.degrees; });
        EXPECT_THAT(Words(effect, &KeyframeRecord::param5), Each(row.degrees));
    }
}

}  // namespace
}  // namespace lumox::test
