/*
 * Checks how the gradient dialog turns four stored curves into a ramp, pens and colours, and how
 * edits get back into the curves. The small helpers translate between percentages, screen pixels
 * and the curve table, so the tests can speak of points such as (50, 50). A test typically
 * prepares a keyframe, drives the dialog inside Edit and then reads the returned effect. An
 * expected colour dialog has to be announced before the click that opens it. The default curves
 * matter throughout: red rises from 0 to 100, green stays level at 50 and blue falls from 100 to
 * 0, so the three cross in the middle.
 */
#include "resources/fxpanel/gradient_wizard.h"

#include "tests/effects/support/packed_curves.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// The values serve both as the word in param7 and as the index in the model list, so their order
// is fixed.
enum Model : int { Rgb, Hsv, Cmy };
// Where the curves lie in their table.
enum Offset : size_t { Red = 0, Green = 50, Blue = 100, Transparency = 150 };

Point InBox(const DialogDriver& dialog, Point percent) {
    return InCurveBox(dialog, IDC_GRADIENT_CURVES, percent);
}

// Reads the middle row of the ramp. Keep percent below 100, as 100 gives left + width, one column
// past the end.
COLORREF RampAt(const DialogDriver& dialog, int percent) {
    const Rect ramp = dialog.RectOf(IDC_GRADIENT_RAMP);
    return dialog.Pixel({ramp.left + ramp.Width() * percent / 100, ramp.Center().y});
}

std::vector<Point> CurveOf(const KeyframeRecord& key, Offset offset) {
    return StoredCurve(*key.colorTables->table3, offset);
}

// The three colour curves become level lines.
void SetLevels(KeyframeRecord& key, std::array<int, 3> levels) {
    // Works because the colour curves lie evenly spaced: i * Green gives 0, 50 and 100. The
    // transparency curve at 150 is not touched.
    for (size_t i = 0; i < levels.size(); ++i)
        StoreCurve(*key.colorTables->table3, i * Green, {{0, levels[i]}, {100, levels[i]}});
}

class GradientWizardTest : public EffectDialogTest {
protected:
    static constexpr EffectCode kCode = EffectCode::GradientWizard;
};

TEST_F(GradientWizardTest, RampAndColorDialogFollowTheModel) {
    const struct {
        Model model;
        std::array<int, 3> levels;
        COLORREF ramp;
        COLORREF offered;
    } cases[] = {
        {Rgb, {100, 40, 0}, RGB(255, 102, 0), RGB(255, 102, 0)},
        {Cmy, {100, 40, 0}, RGB(0, 153, 255), RGB(0, 153, 255)},
        {Hsv, {50, 100, 100}, RGB(0, 255, 252), kCyan},          // 179 and 180 degrees
        {Hsv, {100, 100, 100}, RGB(255, 0, 5), RGB(255, 0, 5)},  // 359, never 360
    };
    for (const auto& row : cases) {
        const auto setUp = [&](KeyframeRecord& key) {
            key.param7 = static_cast<int16_t>(row.model);
            SetLevels(key, row.levels);
        };
        Edit(NewEffect(kCode, setUp), [&](DialogDriver& dialog) {
            // A level is a share of 255, so 40 gives 102. Cmy takes the complement, 255 - 102 =
            // 153.
            EXPECT_EQ(RampAt(dialog, 50), row.ramp);
            ExpectColorDialog(std::nullopt, row.offered);
            dialog.Click(IDC_GRADIENT_FROM_COLOR);
            PressCancel(dialog);
        });
    }
}

TEST_F(GradientWizardTest, PensFollowTheModelFromTheStart) {
    Edit(NewEffect(kCode, [](KeyframeRecord& key) { key.param7 = Cmy; }), [](DialogDriver& dialog) {
        // Only the level green curve passes through (10, 50), so this pixel shows the pen of the
        // second component.
        EXPECT_EQ(dialog.Pixel(InBox(dialog, {10, 50})), kMagenta);
        dialog.Select(IDC_GRADIENT_MODEL, Hsv);
        EXPECT_EQ(dialog.Pixel(InBox(dialog, {10, 50})), kGreen);
        PressCancel(dialog);
    });
}

TEST_F(GradientWizardTest, ToColorSetsTheLastPointsInTheModelsTerms) {
    const struct {
        Model model;
        COLORREF chosen;
        std::array<int, 3> levels;
    } cases[] = {
        {Rgb, RGB(51, 255, 128), {20, 100, 50}}, {Cmy, RGB(51, 255, 128), {80, 0, 49}},
        {Hsv, RGB(0, 0, 204), {66, 100, 80}},    {Hsv, kGrey, {0, 0, 50}},
        {Rgb, RGB(255, 127, 0), {100, 50, 0}},  // the colour that was offered
    };
    for (const auto& row : cases) {
        // Expected levels are cut, not rounded: for Cmy 255 - 128 = 127 is 49.8 percent and
        // becomes 49. In the last row the same 127 keeps its 50, because accepting the offered
        // colour leaves the points as they were.
        const auto effect = Edit(kCode, [&](DialogDriver& dialog) {
            dialog.Select(IDC_GRADIENT_MODEL, row.model);
            ExpectColorDialog(row.chosen);
            dialog.Click(IDC_GRADIENT_TO_COLOR);
            PressOk(dialog);
        });
        const KeyframeRecord last = Keyframes(effect).back();
        EXPECT_EQ(
            (std::array{CurveOf(last, Red).back().y, CurveOf(last, Green).back().y, CurveOf(last, Blue).back().y}),
            row.levels);
    }
}

TEST_F(GradientWizardTest, EqualsEndsTheGradientInItsFirstColor) {
    Edit(kCode, [](DialogDriver& dialog) {
        // These parts are exactly 20, 40 and 60 percent of 255, so the colour survives the trip
        // through the curves and can be compared exactly.
        ExpectColorDialog(RGB(51, 102, 153), RGB(0, 127, 255));
        dialog.Click(IDC_GRADIENT_FROM_COLOR);
        dialog.Click(IDC_GRADIENT_SAME_COLOR);
        EXPECT_EQ(RampAt(dialog, 0), RGB(51, 102, 153));
        // The last points must now hold the first colour, which the second colour dialog shows by
        // offering it.
        ExpectColorDialog(std::nullopt, RGB(51, 102, 153));
        dialog.Click(IDC_GRADIENT_TO_COLOR);
        PressCancel(dialog);
    });
}

TEST_F(GradientWizardTest, DraggingWhereCurvesCrossTakesTheRedOneOfThatKeyframe) {
    const auto effect = Edit(KeyframedEffect(kCode), [](DialogDriver& dialog) {
        dialog.MoveTo(InBox(dialog, {50, 50}));
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_POINT_CURSOR);
        // The drop lies below the box, so the level is held at 0 while the point still moves
        // across to 40.
        dialog.Drag(InBox(dialog, {50, 50}), InBox(dialog, {40, -10}));
        EXPECT_EQ(GetRValue(RampAt(dialog, 40)), 0);
        PressOk(dialog);
    });
    const auto keys = Keyframes(effect);
    EXPECT_EQ(CurveOf(keys[0], Red)[2], (Point{40, 0}));
    // Index 2 is the middle point. The other curves of this keyframe, and red in the next one,
    // must keep theirs.
    for (const auto& curve : {CurveOf(keys[0], Green), CurveOf(keys[0], Blue), CurveOf(keys[1], Red)}) {
        EXPECT_EQ(curve[2], (Point{50, 50}));
    }
}

TEST_F(GradientWizardTest, TransparencyOnlyLeavesOneCurveAndAGreyRamp) {
    const auto effect = Edit(kCode, [](DialogDriver& dialog) {
        dialog.Click(IDC_GRADIENT_TRANSPARENCY_ONLY);
        // The transparency curve starts at 75, and 75 percent of 255 is 191.
        EXPECT_EQ(RampAt(dialog, 0), RGB(191, 191, 191));
        EXPECT_EQ(dialog.Pixel(InBox(dialog, {10, 50})), kWhite);
        for (const int id : {IDC_GRADIENT_FROM_COLOR, IDC_GRADIENT_SAME_COLOR, IDC_GRADIENT_TO_COLOR})
            EXPECT_FALSE(dialog.IsEnabled(id));
        // Red still has a point at (25, 25) but is hidden, so this drag must find nothing to take.
        dialog.Drag(InBox(dialog, {25, 25}), InBox(dialog, {25, 10}));
        // An end point moves only up and down: dropped at (10, 20), it lands on (0, 20).
        dialog.Drag(InBox(dialog, {0, 75}), InBox(dialog, {10, 20}));
        PressOk(dialog);
    });
    EXPECT_EQ(CurveOf(*effect->keyframes, Red)[1], (Point{25, 25}));
    EXPECT_EQ(CurveOf(*effect->keyframes, Transparency)[0], (Point{0, 20}));
}

TEST_F(GradientWizardTest, CyclesCountOnlyWithoutRepeatOrWithTheUnlistedFillStyle) {
    Edit(kCode, [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDC_GRADIENT_CYCLES));
        PressCancel(dialog);
    });
    // Fill style 2 is not in the list, yet it enables the cycles and must survive OK.
    const auto effect = Edit(NewEffect(kCode, [](KeyframeRecord& key) { key.param6 = 2; }), [](DialogDriver& dialog) {
        EXPECT_TRUE(dialog.IsEnabled(IDC_GRADIENT_CYCLES));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param6), Each(2));
}

TEST_F(GradientWizardTest, LineEndsAreDraggedWithinThePictureUnlessHidden) {
    const auto effect = Edit(kCode, [](DialogDriver& dialog) {
        const Point from = OnPicture(dialog, {160, 120});
        EXPECT_EQ(dialog.Pixel(from), kYellow);
        dialog.DoubleClickAt(OnPicture(dialog, {300, 200}));
        EXPECT_EQ(dialog.Pixel(from), TestCardPixel({160, 120}));
        // While the markers are hidden a drag must not move the line. The second double click
        // brings them back.
        dialog.Drag(from, OnPicture(dialog, {10, 10}));
        dialog.DoubleClickAt(OnPicture(dialog, {300, 200}));

        dialog.Drag(from, OnPicture(dialog, {240, 180}));
        dialog.Drag(OnPicture(dialog, {80, 60}), OnPicture(dialog, {-20, -8}));
        PressOk(dialog);
    });
    for (const KeyframeRecord& key : Keyframes(effect)) {
        // On a 320 by 240 picture x = 240 gives 0.75 × 16383, cut to 12287. Heights count from the
        // bottom, so y = 180 gives 16383 - 12287 = 4096. The other end, dropped outside, is held
        // at the top left corner.
        EXPECT_THAT((std::array{key.param0, key.param1, key.param2, key.param3}), ElementsAre(12287, 4096, 0, 16383));
    }
}

// The first word of a curve is its count. One point is too few, and 200 cannot fit where curves
// lie 50 words apart. The changed point word must go back too, so the whole curve is replaced and
// not just its count.
TEST_F(GradientWizardTest, AnImpossibleCountGivesThatCurvesDefault) {
    const auto spoil = [](KeyframeRecord& key) {
        (*key.colorTables->table3)[Red] = 1;
        (*key.colorTables->table3)[Transparency] = 200;
        (*key.colorTables->table3)[Transparency + 2] = 3;
    };
    EXPECT_EQ(Describe(Edit(NewEffect(kCode, spoil), PressOk)), Describe(NewEffect(kCode)));
}

}  // namespace
}  // namespace lumox::test
