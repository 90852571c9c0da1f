/*
 * Checks the arithmetic of a tone curve directly, then drives the dialog around it with the mouse
 * and reads pixels back. AtLevels turns an input and an output level into a pixel of the curve
 * box, and the drags go through it. A dialog test runs its script inside Edit and then looks at
 * the colour tables in the returned keyframes, or cancels if only the screen matters. The expected
 * bar heights are worked out from the colours of the test card.
 */
#include "resources/fxpanel/tone_adjustment.h"

#include <algorithm>

#include "effects/dialogs/tone_curve.h"
#include "imaging/dib_buffer.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using ToneAdjustmentTest = EffectDialogTest;

// The box has a pixel for each level.
Point AtLevels(const DialogDriver& dialog, int input, int output) {
    // Screen rows count downwards and output levels upwards, hence bottom minus output.
    const Rect area = dialog.RectOf(IDC_TONE_CURVE);
    return {area.left + input, area.bottom - output};
}

void RaiseShadows(DialogDriver& dialog) {
    // The press is 3 levels right of the untouched point at (85, 85) and 2 below it, near enough
    // to grab. The release at input 120 shows that the point keeps its input of 85 and takes only
    // the height, 160.
    dialog.Drag(AtLevels(dialog, 88, 83), AtLevels(dialog, 120, 160));
}

// Of the light grey bar at a level.
int BarHeight(const DialogDriver& dialog, int level) {
    // Scans down from the top and passes over other colours, such as the curve's. A level without
    // a bar gives 0.
    int height = 255;
    while (height > 0 && dialog.Pixel(AtLevels(dialog, level, height)) != kLightGrey) --height;
    return height;
}

TEST(ToneCurveTest, PointsLieAtThirdsOfTheTable) {
    // In a box 100 wide and 50 high, the 51 in entry 170 lands at x = 10 + 100 * 170 / 255 = 76
    // and y = 70 - 50 * 51 / 255 = 60. Entry 0 stays 0, which is the bottom edge.
    Table256 table{};
    table[85] = 255;
    table[170] = 51;
    table[255] = 128;
    EXPECT_THAT(FitControlPoints(table, {10, 20, 110, 70}),
                ElementsAre(Point{10, 70}, Point{43, 20}, Point{76, 60}, Point{110, 45}));
}

TEST(ToneCurveTest, OvershootStopsAtBlackAndWhite) {
    // With y counted downwards, the curve runs through level 0 at 85 and level 255 at 170. A
    // smooth curve dips below 0 before that rise and passes 255 after it. Entries that wrapped
    // round instead of stopping would also break the sorted order.
    const Table256 table = RebuildToneTable({{{0, 256}, {85, 256}, {170, 0}, {256, 0}}}, {0, 0, 256, 256});
    EXPECT_EQ(table[60], 0);
    EXPECT_NEAR(table[127], 127, 4);
    EXPECT_EQ(table[195], 255);
    EXPECT_TRUE(std::ranges::is_sorted(table));
}

TEST_F(ToneAdjustmentTest, DragChangesTheShownChannelsTableAlone) {
    // Channel 0, the combined curve, belongs to table3; the single colours follow in table0 to
    // table2.
    const std::array tableOfChannel = {&ColorTables::table3, &ColorTables::table0, &ColorTables::table1,
                                       &ColorTables::table2};
    const std::array curveColors = {kBlack, kRed, kGreen, kBlue};
    for (int channel = 0; channel < 4; ++channel) {
        const auto effect = Edit(EffectCode::ToneAdjustment, [&](DialogDriver& dialog) {
            dialog.Select(IDC_TONE_CHANNEL, channel);
            RaiseShadows(dialog);
            // Three levels off the point each way, so this is the mark around the moved point and
            // not the curve itself.
            EXPECT_EQ(dialog.Pixel(AtLevels(dialog, 85 + 3, 160 - 3)), curveColors[channel]);
            PressOk(dialog);
        });
        for (const KeyframeRecord& key : Keyframes(effect)) {
            for (const auto slot : kColorTableSlots) {
                // Entry 85 holds 85 in a table left alone, so a drag that leaked into another
                // channel would show up here.
                EXPECT_NEAR((*(key.colorTables->*slot))[85], slot == tableOfChannel[channel] ? 160 : 85, 2) << channel;
            }
        }
    }
}

TEST_F(ToneAdjustmentTest, ShowEffectShowsTheDraggedCurve) {
    Edit(EffectCode::ToneAdjustment, [](DialogDriver& dialog) {
        // The card's red is half of x and its green is y, so this pixel has 85 in both: red must
        // follow the raised curve and green must not.
        const Point red85 = OnPicture(dialog, {170, 85});
        dialog.Select(IDC_TONE_CHANNEL, 1);
        RaiseShadows(dialog);
        EXPECT_EQ(dialog.Pixel(red85), RGB(85, 85, 30));
        dialog.Click(IDC_SHOW_EFFECT);
        EXPECT_NEAR(GetRValue(dialog.Pixel(red85)), 160, 2);
        EXPECT_EQ(GetGValue(dialog.Pixel(red85)), 85);
        PressCancel(dialog);
    });
}

TEST_F(ToneAdjustmentTest, PointStopsAtTheEdgeOfTheBoxAndChangesOnlyItsKeyframe) {
    const auto effect = Edit(KeyframedEffect(EffectCode::ToneAdjustment), [](DialogDriver& dialog) {
        const Point white = AtLevels(dialog, 254, 254);
        dialog.MoveTo(white);
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_POINT_CURSOR);
        // Leaves the box on the right and at the bottom. The point has to stop at level 0 and stay
        // at the last input.
        dialog.Drag(white, AtLevels(dialog, 300, -40));
        // A press at output 2 finds the point only if it did stop at the bottom edge.
        dialog.Drag(AtLevels(dialog, 254, 2), AtLevels(dialog, 254, 100));
        PressOk(dialog);
    });
    EXPECT_NEAR(effect->keyframes->colorTables->table3->back(), 100, 2);
    EXPECT_EQ(effect->keyframes->next->colorTables->table3->back(), 255);
}

TEST_F(ToneAdjustmentTest, ClicksThatMoveNoPointLeaveATableAsItIs) {
    FilterChainPtr effect =
        NewEffect(EffectCode::ToneAdjustment, [](KeyframeRecord& key) { (*key.colorTables->table3)[40] = 200; });
    // Four control points cannot reproduce the lone spike at entry 40, so rebuilding the table
    // from the curve would lose it.
    const std::string before = Describe(effect);
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.ClickAt(OnPicture(dialog, {10, 10}));
        // Within reach of the point at (85, 85), but released without moving.
        dialog.ClickAt(AtLevels(dialog, 87, 87));
        // Six levels from the point is out of reach, so this drag takes hold of nothing.
        dialog.Drag(AtLevels(dialog, 91, 85), AtLevels(dialog, 91, 200));
        PressOk(dialog);
    });
    EXPECT_EQ(Describe(effect), before);
}

// The card's red is even over 0..159, and its blue is 30 or 220. Together: 480 + 320 at level 20, and 38400 more at 30.
TEST_F(ToneAdjustmentTest, HistogramFollowsChannelAndScale) {
    Edit(EffectCode::ToneAdjustment, [](DialogDriver& dialog) {
        // The tallest bar is about 192 high and the others are in proportion: 800 of 39200 pixels
        // come to 3, and to 62 at the sixteenfold scale of choice 4.
        EXPECT_NEAR(BarHeight(dialog, 30), 191, 1);
        EXPECT_NEAR(BarHeight(dialog, 20), 192 * 800 / 39200, 1);
        dialog.Select(IDC_TONE_HISTOGRAM_SCALE, 4);
        EXPECT_NEAR(BarHeight(dialog, 20), 16 * 192 * 800 / 39200, 1);
        dialog.Select(IDC_TONE_HISTOGRAM_SCALE, 0);
        dialog.Select(IDC_TONE_CHANNEL, 1);
        // Red has 480 pixels at each level it uses, so level 20 is now as tall as any.
        EXPECT_NEAR(BarHeight(dialog, 20), 191, 1);
        EXPECT_EQ(BarHeight(dialog, 220), 0);
        PressCancel(dialog);
    });
}

// Black at the left, white at the right: the two ends of the histogram hold every pixel.
TEST_F(ToneAdjustmentTest, BarsOfBlackAndWhiteFillTheEndsOfTheBox) {
    const GlobalBlock halves = AllocDib(kTestCardSize);
    for (int y = 0; y < kTestCardSize.height; ++y) {
        std::ranges::fill(PixelRow(halves, y).subspan(kTestCardSize.width / 2), Rgb3FromColorref(kWhite));
    }
    m_timeline.AddClip(m_folder.Write("halves.bmp", EncodeBmpFile(halves)));

    Edit(EffectCode::ToneAdjustment, [](DialogDriver& dialog) {
        // Each half has 38400 pixels, the same in all three colours, so both end bars reach full
        // height.
        EXPECT_NEAR(BarHeight(dialog, 0), 191, 1);
        EXPECT_NEAR(BarHeight(dialog, 255), 191, 1);
        EXPECT_EQ(BarHeight(dialog, 1), 0);
        EXPECT_EQ(BarHeight(dialog, 128), 0);
        EXPECT_EQ(BarHeight(dialog, 254), 0);
        PressCancel(dialog);
    });
}

TEST_F(ToneAdjustmentTest, BoxIsDrawnOnceThereIsAPreview) {
    // Has no keyframes and is opened through its entry instead of Edit, to look at the dialog
    // before its first tick.
    QRV_FILTERS effect{.code = EffectCode::ToneAdjustment};
    Drive([&] { CallEntry(effect.code, effect); },
          [](DialogDriver& dialog) {
              const Rect area = dialog.RectOf(IDC_TONE_CURVE);
              const Point frame{area.left + 40, area.top};
              // About output 206 at input 100, well above the diagonal curve and the bar, so the
              // background of the box shows here.
              const Point inside{area.left + 100, area.top + 50};
              EXPECT_EQ(dialog.Pixel(frame), kLightGrey);
              EXPECT_EQ(dialog.Pixel(inside), kLightGrey);
              EXPECT_EQ(dialog.Pixel(AtLevels(dialog, 85 + 3, 85 - 3)), kBlack);  // the curve is drawn all the same
              dialog.Advance(50ms);
              EXPECT_EQ(dialog.Pixel(frame), kBlack);
              EXPECT_EQ(dialog.Pixel(inside), kWhite);
              PressCancel(dialog);
          });
}

}  // namespace
}  // namespace lumox::test
