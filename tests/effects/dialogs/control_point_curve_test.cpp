/*
 * Checks the curve editor without a dialog: packed bytes are turned into points in a pixel frame,
 * edited by simulated clicks and drags, and packed again or sampled. The packed form is a point
 * count followed by x and y pairs in percent. An edit made on one curve can then be repeated on
 * the packed bytes of another with UpdatePackedPoints, which relies on what the last insertion or
 * removal did.
 */
#include "effects/pieces/control_point_curve.h"

#include <array>

#include <gmock/gmock.h>

#include "tests/support/printers.h"

namespace lumox::fx {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using Bytes = std::array<uint8_t, kPackedCurveSize>;

// The frame is 200 pixels wide and 100 high, so one percent is two pixels across and one pixel up.
// A packed (25, 70) lies at x = 10 + 50 = 60 and y = 120 - 70 = 50.
constexpr Rect kFrame{10, 20, 210, 120};

// Init comes before Unpack because the percentages are turned into pixels of the frame that Init
// sets.
CControlPointCurve CurveOf(const Bytes& packed, bool smooth = false, const Rect& frame = kFrame) {
    CControlPointCurve curve;
    curve.Init(frame, kRed, smooth, CurveMarker::Square);
    curve.Unpack(packed);
    return curve;
}

// The array starts zeroed, so the bytes after the last point match the zero tail of the literals
// it is compared with.
Bytes Packed(const CControlPointCurve& curve) {
    Bytes packed{};
    curve.Pack(packed);
    return packed;
}

// A failed ASSERT leaves this helper only; the calling test goes on.
void Drag(CControlPointCurve& curve, Point from, Point to) {
    ASSERT_TRUE(curve.SelectPointAt(from));
    curve.MoveSelectedPoint(to);
    curve.EndDrag();
}

TEST(ControlPointCurveTest, UnpacksFromTheBottomLeftAndHoldsPointsInTheFrame) {
    EXPECT_THAT(CurveOf({3, 0, 0, 25, 70, 200, 255}).Points(),
                ElementsAre(Point{10, 120}, Point{60, 50}, Point{210, 20}));
}

TEST(ControlPointCurveTest, OnlyWhatWasMovedIsPackedAfresh) {
    // No pixel of this frame packs back to 33 or 67.
    CControlPointCurve curve = CurveOf({4, 0, 33, 33, 67, 67, 33, 100, 67}, false, {0, 0, 137, 83});
    // The point is already in column 45 (33 % of 137 is 45.2), so just its height changes. Its x
    // byte must stay 33, and the other points must keep their bytes as well.
    Drag(curve, {45, 28}, {45, 0});
    EXPECT_EQ(Packed(curve), (Bytes{4, 0, 33, 33, 100, 67, 33, 100, 67}));
}

TEST(ControlPointCurveTest, EndsMoveOnlyUpAndDownAndInnerPointsStopShortOfTheirNeighbours) {
    CControlPointCurve curve = CurveOf({4, 0, 0, 25, 50, 50, 50, 100, 0});
    // Five pixels from the end point is too far to grab it, while (14, 116), four away on both
    // axes, is accepted below. With nothing selected, the move that follows must have no effect.
    EXPECT_FALSE(curve.SelectPointAt({15, 120}));
    curve.MoveSelectedPoint({40, 40});
    Drag(curve, {14, 116}, {50, -7});
    // The neighbour stands at x = 110, so the point stops at 109. Dragged back to the left it
    // stops at 11, one pixel after the first point at 10.
    Drag(curve, {60, 70}, {500, 30});
    Drag(curve, {210, 120}, {0, 100});
    EXPECT_THAT(curve.Points(), ElementsAre(Point{10, 20}, Point{109, 30}, Point{110, 70}, Point{210, 100}));
    Drag(curve, {109, 30}, {0, 30});
    EXPECT_EQ(curve.Points()[1], (Point{11, 30}));
}

TEST(ControlPointCurveTest, SamplesEveryColumnStraightOrSmooth) {
    const Bytes peak = {3, 0, 0, 50, 100, 100, 0};
    const std::vector<int> straight = CurveOf(peak).SampleToPercent();
    // The halfway point agrees with a Catmull-Rom segment whose first point is repeated: x = (9 *
    // 100 - 200) / 16 = 43.75 and y = (9 * 100 - 0) / 16 = 56.25.
    const std::vector<int> smooth = CurveOf(peak, true).SampleToPercent();
    ASSERT_THAT(straight, SizeIs(201));
    ASSERT_THAT(smooth, SizeIs(201));
    // There are 201 samples because both edge columns count. The line rises one percent per column
    // up to column 100 and falls again after it.
    for (size_t x = 0; x <= 200; ++x) EXPECT_NEAR(straight[x], x <= 100 ? x : 200 - x, 1) << x;
    // Halfway through its first segment the spline is at x = 43.75, y = 56.25; each is truncated to a pixel.
    EXPECT_NEAR(smooth[44], 56, 2);
    EXPECT_NEAR(smooth[100], 100, 1);
}

TEST(ControlPointCurveTest, StoredCurvesThatAreShortOrOutOfOrderStillCoverTheFrame) {
    for (const bool smooth : {false, true}) {
        // The points span 40 to 60 percent, and the end values must be carried on to both edges of
        // the frame.
        EXPECT_THAT(CurveOf({2, 40, 30, 60, 30}, smooth).SampleToPercent(), testing::AllOf(SizeIs(201), Each(30)));
        // The count byte claims 255 points although five pairs are given, out of order and partly
        // beyond 100. Just the number of samples is checked.
        EXPECT_THAT(CurveOf({255, 100, 0, 0, 100, 255, 7, 3, 3, 3, 90}, smooth).SampleToPercent(), SizeIs(201));
    }
}

TEST(ControlPointCurveTest, RefusesEditsOffTheLineAtTheEndsAndBeyondItsLimits) {
    const Bytes two = {2, 0, 50, 100, 50};
    const Bytes three = {3, 0, 50, 50, 50, 100, 50};
    const Bytes five = {5, 0, 50, 25, 50, 50, 50, 75, 50, 100, 50};
    const struct {
        Bytes packed;
        Point click;
        // In order, the insertions fail because the curve already has five points, the click is
        // three pixels off the line, it hits an existing point, and it lies left of the frame. The
        // removals fail because the click is on an end, on an end again, and five pixels from the
        // inner point.
        bool insert;
    } refused[] = {
        {five, {30, 70}, true}, {three, {30, 73}, true},   {three, {110, 70}, true},  {three, {5, 70}, true},
        {two, {10, 70}, false}, {three, {210, 70}, false}, {three, {115, 70}, false},
    };
    for (const auto& [packed, click, insert] : refused) {
        CControlPointCurve curve = CurveOf(packed);
        EXPECT_FALSE(curve.InsertOrRemovePoint(click, insert)) << testing::PrintToString(click);
        // A refused edit must leave nothing to repeat, so the second curve has to come through
        // unchanged too.
        Bytes other = three;
        curve.UpdatePackedPoints(other);
        EXPECT_EQ(Packed(curve), packed);
        EXPECT_EQ(other, three);
    }
}

TEST(ControlPointCurveTest, AnInsertionIsRepeatedOnTheOtherCurvesOwnLine) {
    CControlPointCurve curve = CurveOf({3, 0, 50, 50, 50, 100, 50});
    // The click is two pixels below the line and is accepted. It packs as x = (150 - 10) / 200 =
    // 70 % and y = 120 - 72 = 48 %, so the point goes where the pointer is and not onto the line.
    ASSERT_TRUE(curve.InsertOrRemovePoint({150, 72}, true));
    const Bytes edited = {4, 0, 50, 50, 50, 70, 48, 100, 50};
    EXPECT_EQ(Packed(curve), edited);

    const std::pair<Bytes, Bytes> others[] = {
        {{3, 0, 0, 20, 80, 100, 80}, {4, 0, 0, 20, 80, 70, 80, 100, 80}},
        {{3, 0, 0, 90, 80, 100, 80}, {4, 0, 0, 90, 80, 91, 80, 100, 80}},  // stays in order
        {{2, 0, 0, 100, 80}, edited},                                      // did not match before
    };
    // The pair is copied because UpdatePackedPoints rewrites its argument. The new point goes in
    // at the same index and takes its height from the other curve's line, 80. Where a neighbour at
    // 90 is in the way, x becomes 91. A curve whose point count differed before the edit is
    // replaced as a whole.
    for (auto [other, expected] : others) {
        curve.UpdatePackedPoints(other);
        EXPECT_EQ(other, expected);
    }
}

TEST(ControlPointCurveTest, APointInsertedWhereTheSplineDipsBelowTheFrameLiesOnItsBottom) {
    CControlPointCurve curve = CurveOf({4, 0, 50, 25, 50, 75, 50, 100, 50}, true);
    ASSERT_TRUE(curve.InsertOrRemovePoint({110, 70}, true));
    // Between the two inner points the spline's middle is (9 * 0 + 9 * 0 - 100 - 100) / 16 =
    // -12.5, which has to be stored as 0.
    Bytes other = {4, 0, 100, 25, 0, 75, 0, 100, 100};
    curve.UpdatePackedPoints(other);
    EXPECT_EQ(other, (Bytes{5, 0, 100, 25, 0, 50, 0, 75, 0, 100, 100}));
}

TEST(ControlPointCurveTest, ARemovalSkipsAnEndUnderThePointerAndIsRepeatedByIndex) {
    CControlPointCurve curve = CurveOf({4, 0, 50, 1, 50, 50, 50, 100, 50});
    // The click lies exactly on the first point, but ends cannot be removed, so the inner point
    // two pixels away at x = 12 goes instead. In the other curve the point with index 1 is
    // dropped, although it lies at 30 %.
    ASSERT_TRUE(curve.InsertOrRemovePoint({10, 70}, false));
    Bytes other = {4, 0, 1, 30, 2, 60, 3, 100, 4};
    curve.UpdatePackedPoints(other);
    EXPECT_EQ(Packed(curve), (Bytes{3, 0, 50, 50, 50, 100, 50}));
    EXPECT_EQ(other, (Bytes{3, 0, 1, 60, 3, 100, 4}));
}

}  // namespace
}  // namespace lumox::fx
