/*
 * Checks the arithmetic beneath motion paths: transforms, curves, meshes, the projected box model
 * and clip times. Inputs are picked so that results can be worked out by hand and mostly compared
 * exactly; a tolerance appears where a sampled curve comes near a value without having to meet it.
 * The tests share no state, and several start from the default path, a straight line from (40,
 * 120) to (280, 120).
 */
#include <numbers>

#include <gmock/gmock.h>

#include "motionpath/model/bezier.h"
#include "motionpath/model/box_model.h"
#include "motionpath/model/clip_timing.h"
#include "motionpath/model/mesh.h"
#include "motionpath/model/path.h"
#include "platform/media/avi_info.h"
#include "tests/support/printers.h"

namespace lumox {
namespace {

using testing::ElementsAre;

constexpr float kPi = std::numbers::pi_v<float>;

TEST(TransformTest, MidpointTakesTheGeometricMeanOfValidScales) {
    const CTransformRecord a{{2, 0, 0}, {-4, 1, 9}, {0, 0, 1}, 0.25};
    CTransformRecord b{{4, 0, 0}, {1, 4, 1}, {0, 0, 2}, 0.75};
    // The scales come from sqrt(4 * 1), sqrt(1 * 4) and sqrt(9 * 1), with the sign of -4 dropped;
    // the other parts are plain means.
    EXPECT_EQ(MidpointTransform(a, b), (CTransformRecord{{3, 0, 0}, {2, 2, 3}, {0, 0, 1.5}, 0.5}));
    b.scale.y = 0;
    // One scale of zero is enough to set the three of them to 1.
    EXPECT_EQ(MidpointTransform(a, b).scale, (Vector3{1, 1, 1}));
}

TEST(TransformTest, StepsAndDeltasComposeBackToTheEnd) {
    const CTransformRecord start{{1, 2, 3}, {1, 2, 8}, {0, 0, 1}, 0};
    const CTransformRecord end{{5, 2, -1}, {4, 2, 2}, {2, 0, 0}, 1};
    EXPECT_EQ(AddTransforms(start, DeltaTransform(end, start)), end);
    // No frames lie between 7 and 7, so there is no step to give.
    EXPECT_FALSE(StepTransform(start, end, 7, 7));

    CTransformRecord walked = start;
    // Two steps lead from frame 7 to 9, so the scales change by sqrt(4) and sqrt(1/4) a step.
    // These are exact in a float, which allows the comparison with == below.
    for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(Compose(walked, StepTransform(start, end, 7, 9).value()));
    EXPECT_EQ(walked, end);
    EXPECT_FALSE(Compose(walked, {}));
}

TEST(TransformTest, RotationsSplitIntoTurnsAndDegrees) {
    // Total degrees, turns and the rest. Turns are rounded down so that the rest is not negative:
    // -30 is -1 turn plus 330. The 4000 would be 11 turns and 40 degrees, and is held at 10 and
    // 360.
    for (const Rotation expected :
         {Rotation{0, 0, 0}, {725, 2, 5}, {4000, 10, 360}, {-30, -1, 330}, {-360, -1, 0}, {-361, -2, 359}}) {
        EXPECT_EQ(SplitRotation(static_cast<float>(expected.totalDegrees) * kPi / 180), expected);
    }
}

TEST(BezierTest, ThePolylineFollowsTheCurveButSkipsTheFirstStep) {
    // x = 96 t and y = 96 t (1 - t).
    const Bezier arch{{{0, 0}, {32, 32}, {64, 32}, {96, 0}}};
    // The sample at t = 1/4, (24, 18), is the one left out.
    EXPECT_THAT(BezierPolyline(arch, 4), ElementsAre(Point{0, 0}, Point{48, 24}, Point{72, 18}, Point{96, 0}));
    EXPECT_THAT(BezierPolyline(arch, 1), ElementsAre(Point{0, 0}));

    // That skipped sample does count for a hit. The tolerance holds for x and y separately: (29,
    // 13) is 5 away from (24, 18) on both axes, while 30 is 6 away.
    EXPECT_TRUE(HitBezier(arch, 4, {29, 13}, 5));
    EXPECT_FALSE(HitBezier(arch, 4, {30, 13}, 5));
    EXPECT_TRUE(HitBezier(arch, 4, {96, 0}, 0));
}

TEST(BezierTest, AHitReachesTheLineBetweenTwoSamples) {
    // Samples at t = 0, 1/4, 1/2 and 3/4: (0, 0), (24, 18), (48, 24), (72, 18).
    const Bezier arch{{{0, 0}, {32, 32}, {64, 32}, {96, 0}}};
    // Halfway along the chord from (24, 18) to (48, 24). The curve itself passes above at 22.5, so
    // it is the drawn line that is tested.
    EXPECT_TRUE(HitBezier(arch, 4, {36, 21}, 0));
    EXPECT_FALSE(HitBezier(arch, 4, {36, 22}, 0));
    // The last step, drawn from (72, 18) to the end, is tried like the others.
    EXPECT_TRUE(HitBezier(arch, 4, {84, 9}, 0));
    EXPECT_FALSE(HitBezier(arch, 4, {84, 10}, 0));

    // A node's in vector pulled far back: the last step runs from (251, 100) to (280, 120).
    const Bezier bent{{{40, 120}, {50, 120}, {80, -30}, {280, 120}}};
    // More than 5 pixels from both ends of the step, so testing samples alone would miss it.
    EXPECT_TRUE(HitBezier(bent, kSegmentSteps, {265, 110}, 5));
    EXPECT_FALSE(HitBezier(bent, kSegmentSteps, {260, 118}, 5));

    // The straight line of a new path, whose samples lie up to 17 pixels apart.
    const MotionPathPtr path = NewDefaultPath();
    const Bezier line = SegmentBetween(*path, *path->next);
    for (const int x : {100, 200}) {
        EXPECT_TRUE(HitBezier(line, kSegmentSteps, {x, 125}, 5)) << x;
        EXPECT_FALSE(HitBezier(line, kSegmentSteps, {x, 126}, 5)) << x;
    }
}

TEST(BezierTest, SamplesStayOnThePathWhateverItsKeyTimes) {
    const MotionPathPtr path = NewDefaultPath();
    SetKeyPercent(*path, 20);
    SetKeyPercent(*path->next, 60);
    // Times before the first key or after the last hold the end nodes. 0.4 is halfway from 0.2 to
    // 0.6, which gives x 160.
    for (const auto& [time, x] : {std::pair{0.0F, 40}, {0.4F, 160}, {1.0F, 280}}) {
        EXPECT_NEAR(SamplePath(*path, time).position.x, x, 0.01) << time;
    }
    // Equal key times leave a span of zero to divide by; the sample stays at the first node.
    SetKeyPercent(*path->next, 20);
    EXPECT_EQ(SamplePath(*path, 0.5).position.x, 40);
}

TEST(MeshTest, SmoothingLeansTowardTheNeighbours) {
    const MotionPathPtr path = NewDefaultPath();
    AutoSmoothMesh(*path);
    // Half of the 20 to the missing neighbour, and a sixteenth of the 240 to the real one.
    EXPECT_EQ(path->in, (Point16{-13, 0}));
    EXPECT_EQ(path->down, (Point16{0, 10}));
    EXPECT_TRUE(IsCurvedLink(*path));
}

TEST(MeshTest, PathsBecomeOnePointAColumnOrRow) {
    const MotionPathPtr path = NewDefaultPath();
    path->next->position.y = 60;
    for (const auto& points :
         {RasterisePath(MeshDirection::AlongPath, *path, 20), TraceNodeLines(*path, TraceDensity::OnePerColumn)}) {
        // Both end columns count: 280 - 40 + 1. The rows from 60 to 120 make 61 in the same way.
        ASSERT_EQ(points.size(), 241U);
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].x, 40 + static_cast<int>(i));
        EXPECT_NEAR(points[120].y, 90, 5);
    }
    EXPECT_EQ(TraceNodeLines(*path, TraceDensity::OnePerRow).size(), 61U);
}

TEST(BoxModelTest, PointsAreTurnedProjectedAndPlaced) {
    BoxModel model{.points = {{{-8, 8, 0}}, {{8, 8, 0}}, {{8, -8, 0}}, {{-8, -8, 0}}}};
    // Adds points behind the four given ones. Point 5 comes from point 1, grown from (8, 8) by 9
    // and 25 to (17, 33).
    BoxSetup(model, 9, 25);
    CTransformRecord transform{.translation = {0, 0, 350}, .scale = {1, 1, 1}, .rotation = {0, 0, kPi / 2}};
    // The matrix is derived from the other fields, so it is built after they are set and before
    // points are transformed. Projection and placing then work on the results of the step before.
    BuildMatrix(transform);
    TransformModelPoints(transform, model);
    ASSERT_TRUE(ProjectModelPoints(700, model));
    ModelToScreen(ModelView::Large, model);
    // (17, 33) turns to (-33, 17), doubles, and shrinks to 5/8.
    EXPECT_EQ(model.points.at(5).screen, (Point{168, 138}));

    TransformModelPoints({}, model);
    EXPECT_FALSE(ProjectModelPoints(700, model));
}

TEST(ClipTimingTest, TimeCodesCarryAFullSecondOfFrames) {
    EXPECT_EQ(FormatTimeCode(0, 30), "00:00:00:00");
    EXPECT_EQ(FormatTimeCode(61'500, 30), "00:01:01:15");
    // 999 ms at 30 frames are 29.97, which rounds to a full 30 and has to carry into the seconds
    // instead of showing as frame 30.
    EXPECT_EQ(FormatTimeCode(1999, 30), "00:00:02:00");
    EXPECT_EQ(FormatTimeCode(3'599'999, 30), "01:00:00:00");
    EXPECT_EQ(FormatTimeCode(1500, 0), "00:00:01:00");
    EXPECT_EQ(FormatTimeCode2(59'999, 25), "00.01.00.00.");
}

TEST(ClipTimingTest, TimesStayInsideTheClipAndSurviveAZeroRate) {
    AVIFILEINFO movie{.dwScale = 0, .dwRate = 25};
    TimelineNode end{.time = 2'000'000'000};
    TimelineNode clip{.next = &end, .time = 1000, .sourceInfo = &movie, .fileExt = {'.', 'a', 'v', 'i'}};
    const ClipTiming timing = ClipTiming::Of(clip, 30);
    EXPECT_EQ(timing.frameRate, kDefaultFrameRate);
    // The ends are kept one millisecond inside the clip, at 1001 and 1,999,999,999.
    EXPECT_EQ(timing.TimeAt(0), 1001);
    EXPECT_EQ(timing.TimeAt(0.5), 1'000'000'500);
    EXPECT_EQ(timing.TimeAt(1), 1'999'999'999);
    // 1,999,999 seconds at 15 frames each. Multiplying the milliseconds by 15 first would pass the
    // range of 32 bits.
    EXPECT_EQ(timing.FramesAt(1), 29'999'985);
}

}  // namespace
}  // namespace lumox
