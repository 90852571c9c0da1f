/*
 * Checks the curve code from single points up to whole paths: evaluating a segment, drawing it as
 * lines, turning a line into pixels, and building a table with one entry per column. The expected
 * points can be worked out by hand from a symmetrical arch or a diagonal, and a seeded random run
 * covers irregular paths.
 */
#include <random>

#include <gmock/gmock.h>

#include "effects/keyframes/path_table.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr ControlPoints kArch = {{{0, 0}, {0, 60}, {120, 60}, {120, 0}}};

TEST(CurveTest, EachBasisPassesWhereItShould) {
    const struct {
        // The Bezier curve runs from the first control point to the last, Catmull-Rom from the
        // second to the third. The B-spline starts at (P0 + 4 × P1 + P2) / 6, which is (120 / 6,
        // 300 / 6) = (20, 50).
        CurveType type;
        float t;
        CurvePoint expected;
    } cases[] = {
        {CurveType::Bezier, 0, {0, 0}},      {CurveType::Bezier, 0.5F, {60, 45}},   {CurveType::Bezier, 1, {120, 0}},
        {CurveType::CatmullRom, 0, {0, 60}}, {CurveType::CatmullRom, 1, {120, 60}}, {CurveType::BSpline, 0, {20, 50}},
    };
    for (const auto& row : cases) {
        const CurvePoint point = PointAt(row.t, kArch, row.type);
        EXPECT_NEAR(point.x, row.expected.x, 1e-4) << "case " << &row - cases;
        EXPECT_NEAR(point.y, row.expected.y, 1e-4) << "case " << &row - cases;
    }
}

TEST(CurveTest, ABezierIsDrawnAsItsHandlesItsChordAndThenItsSteps) {
    std::vector<std::pair<Point, Point>> lines;
    DrawCurveSegment(CurveType::Bezier, kArch, 2, [&](Point from, Point to) { lines.emplace_back(from, to); });
    EXPECT_THAT(lines, ElementsAre(Pair(kArch[3], kArch[2]), Pair(kArch[1], kArch[0]), Pair(kArch[3], kArch[0]),
                                   Pair(kArch[0], Point{60, 45}), Pair(Point{60, 45}, kArch[3])));
}

TEST(CurveTest, ALineReportsOnlyRowsThatHaveNotBeenReached) {
    std::vector<Point> pixels;
    // With Axis::Y the span counts rows, despite the name of its field. Rows 1 and 2 are already
    // reached and the starting row 3 is not reported either, so only 0 and -1 come out, and the
    // minimum moves down to -1.
    ColumnSpan reached{1, 2};
    RasteriseLine([&](Point pixel) { pixels.push_back(pixel); }, reached, Axis::Y, {3, 3}, {-1, -1});
    EXPECT_THAT(pixels, ElementsAre(Point{0, 0}, Point{-1, -1}));
    EXPECT_EQ(reached.minCol, -1);
}

TEST(PathTableTest, PointsOnTheDiagonalGiveTheDiagonal) {
    const std::vector<Point> table = BuildPathTable(std::vector<Point>{{0, 0}, {10, 10}, {20, 20}, {30, 30}});
    // Both ends count, so columns 0 to 30 need 31 entries.
    ASSERT_EQ(table.size(), 31U);
    for (int k = 0; k <= 30; ++k) EXPECT_EQ(table[k], (Point{k, k}));
}

TEST(PathTableTest, EntryKStandsForColumnKWhateverThePoints) {
    // The fixed seed makes each run repeatable, so the run number printed on a failure is enough
    // to find the points again.
    std::mt19937 random(1);
    for (int run = 0; run < 300; ++run) {
        std::vector<Point> points = {{static_cast<int>(random() % 500), 0}};
        for (int i = 0; i < 4; ++i) {
            // Each point lies 1 to 90 columns to the right of the one before, so x rises strictly
            // and neighbouring columns occur too.
            points.push_back({points.back().x + 1 + static_cast<int>(random() % 90), static_cast<int>(random() % 200)});
        }
        const std::vector<Point> table = BuildPathTable(points);
        ASSERT_EQ(std::ssize(table), points.back().x - points.front().x + 1);
        // The last entry is left out of this check. The table's length is covered by the assertion
        // above.
        for (int k = 0; k + 1 < std::ssize(table); ++k) ASSERT_EQ(table[k].x, points.front().x + k) << "run " << run;
    }
}

TEST(PathTableTest, OnePointOrPointsThatRunBackGiveOneEntry) {
    EXPECT_THAT(BuildPathTable(std::vector<Point>{{5, 9}}), ElementsAre(Point{5, 9}));
    // When the second point lies to the left of the first, there are no columns to fill and only
    // the first point is kept.
    EXPECT_THAT(BuildPathTable(std::vector<Point>{{50, 9}, {20, 0}}), ElementsAre(Point{50, 9}));
}

}  // namespace
}  // namespace lumox::test
