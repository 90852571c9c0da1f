/*
 * Pins down the exact pixels that line walking and line clipping yield, since drawing depends on
 * both. Walk collects every position that a given step function of CLineStepper visits, so the
 * kinds of step can be compared on the same segment. The clipping tests cut segments to a 10 x 10
 * square and check rounding, direction and the misses.
 */
#include <vector>

#include <gtest/gtest.h>

#include "imaging/line_clip.h"
#include "imaging/line_stepper.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using Path = std::vector<Point>;

// Records a position before each step, so Done() may turn true only after the end point has been
// visited.
Path Walk(Point from, Point to, void (CLineStepper::*step)()) {
    Path path;
    for (CLineStepper line(from, to); !line.Done(); (line.*step)()) path.push_back(line.Position());
    return path;
}

TEST(LineStepperTest, WalksVisitBothEnds) {
    // Diagonal steps visit max(4, 2) + 1 = 5 pixels. Step moves along one axis at a time and
    // visits 4 + 2 + 1 = 7.
    EXPECT_EQ(Walk({0, 0}, {4, 2}, &CLineStepper::StepDiagonal), (Path{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
    EXPECT_EQ(Walk({0, 0}, {4, 2}, &CLineStepper::Step),
              (Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(Walk({0, 0}, {-1, -3}, &CLineStepper::Step), (Path{{0, 0}, {0, -1}, {-1, -1}, {-1, -2}, {-1, -3}}));
    EXPECT_EQ(Walk({5, 5}, {5, 5}, &CLineStepper::Step), (Path{{5, 5}}));
}

TEST(LineStepperTest, StepXStopsAtTheFirstPixelOfEachColumn) {
    // The line rises 3.5 per column. Column 1 begins at x = 0.5, where y is 1.75, so its first
    // pixel is at 2; column 2 begins at y = 5.25, so at 6.
    EXPECT_EQ(Walk({0, 0}, {2, 7}, &CLineStepper::StepX), (Path{{0, 0}, {1, 2}, {2, 6}}));

    CLineStepper vertical({3, 0}, {3, 9});
    // There is no further column to reach, so the step runs to the end point and finishes.
    vertical.StepX();
    EXPECT_TRUE(vertical.Done());
    EXPECT_EQ(vertical.Position(), (Point{3, 9}));
}

TEST(LineStepperTest, StepToRunEndStaysInItsRowOrColumn) {
    CLineStepper line;
    // The walk starts from the second point. Four columns on, y is 4/9 and still rounds to 0; at
    // five it would be 5/9 and leave the row.
    line.InitReverse({-9, 1}, {0, 0});
    line.StepToRunEnd(Axis::Y);
    EXPECT_EQ(line.Position(), (Point{-4, 0}));

    line.Init({3, 0}, {3, 9});
    line.StepToRunEnd(Axis::X);
    // Standing on the last pixel is not Done, which needs one more step.
    EXPECT_FALSE(line.Done());
    EXPECT_EQ(line.Position(), (Point{3, 9}));
}

// The greater x and y come first and the edges are included: 10 x 10 pixels.
constexpr DibRect kTenSquare{9, 9, 0, 0};

TEST(ClipLineTest, CutsAtTheEdgesAndRoundsHalvesUp) {
    struct Case {
        Path segment;
        Path clipped;  // empty when nothing is visible
    };
    // Direction is kept, and a miss leaves both points as they were. From {-2, 5} to {2, 2} the
    // line meets x = 0 at 3.5, which becomes 4. The last segment is 65535 wide, more than 16 bits
    // with a sign can hold.
    for (const Case& c : {Case{{{2, 3}, {2, 3}}, {{2, 3}, {2, 3}}},
                          {{{12, 3}, {12, 3}}, {}},
                          {{{-10, 5}, {10, 5}}, {{0, 5}, {9, 5}}},
                          {{{4, 20}, {4, -20}}, {{4, 9}, {4, 0}}},
                          {{{-2, 5}, {2, 2}}, {{0, 4}, {2, 2}}},
                          {{{-5, 2}, {2, -5}}, {}},
                          {{{-32768, 1}, {32767, 1}}, {{0, 1}, {9, 1}}}}) {
        Path points = c.segment;
        EXPECT_EQ(ClipLine(points[0], points[1], kTenSquare), !c.clipped.empty());
        EXPECT_EQ(points, c.clipped.empty() ? c.segment : c.clipped);
    }
}

TEST(ClipLineTest, TheFloatFormDoesNotRound) {
    PointF from{-2, 5};
    PointF to{14, 1};
    // The slope is -0.25, so y is 4.5 at x = 0 and 2.25 at x = 9.
    ASSERT_TRUE(ClipLineF(from, to, kTenSquare));
    EXPECT_EQ(from, (PointF{0, 4.5F}));
    EXPECT_EQ(to, (PointF{9, 2.25F}));
}

}  // namespace
}  // namespace lumox::test
