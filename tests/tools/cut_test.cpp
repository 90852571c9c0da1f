/*
 * Checks which pixels a closed outline contains and which pixels a line covers. Outlines are drawn
 * as rows of text through Art, so the expected shape can be read from the test, while lines are
 * compared point by point, including their order.
 */
#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tools/mask/marching_ants.h"

namespace lumox::test {
namespace {

using namespace tools;
using testing::ElementsAre;

std::vector<std::string> Art(const Cut& cut, Size size) {
    std::vector<std::string> rows(size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) rows[y] += cut.Contains({x, y}) ? '#' : '.';
    }
    return rows;
}

// The square from 1 to 3 holds columns and rows 1 and 2. The triangle keeps its apex but loses its
// base at y 4, and two equal points enclose nothing.
TEST(CutTest, InsideHasItsLeftAndTopEdgesOnly) {
    EXPECT_THAT(Art(Cut({{1, 1}, {3, 1}, {3, 3}, {1, 3}}), {4, 4}), ElementsAre("....", ".##.", ".##.", "...."));
    EXPECT_THAT(Art(Cut({{3, 0}, {0, 4}, {6, 4}}), {7, 5}),
                ElementsAre(".......", "...#...", "..###..", ".#####.", "......."));
    EXPECT_THAT(Art(Cut({{1, 1}, {1, 1}}), {2, 2}), ElementsAre("..", ".."));
}

TEST(CutTest, WhatIsWoundTwiceIsInside) {
    // The outline goes twice round columns 1 and 2 of rows 1 and 2. Counting odd and even
    // crossings would leave a hole there.
    const Cut loop({{0, 0}, {3, 0}, {3, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 4}, {0, 4}});
    EXPECT_THAT(Art(loop, {5, 4}), ElementsAre("###..", "####.", "####.", "####."));
}

TEST(RasteriseLineTest, OnlyStraightLinesIncludeTheirEnd) {
    using Points = std::vector<Point>;
    EXPECT_EQ(RasteriseLine({2, 2}, {2, 2}), (Points{{2, 2}}));
    EXPECT_EQ(RasteriseLine({0, 1}, {0, 3}), (Points{{0, 1}, {0, 2}, {0, 3}}));
    // A slanted line has one pixel for each step along its longer axis, here four. Halves round
    // up, so x 1 gives y 1.
    EXPECT_EQ(RasteriseLine({0, 0}, {4, 2}), (Points{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(RasteriseLine({1, 3}, {0, 0}), (Points{{1, 3}, {1, 2}, {0, 1}}));
}

TEST(RasteriseLineTest, StraightLinesRunFromTheirLowerEnd) {
    using Points = std::vector<Point>;
    EXPECT_EQ(RasteriseLine({0, 3}, {0, 1}), (Points{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(RasteriseLine({4, 2}, {1, 2}), (Points{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
}

}  // namespace
}  // namespace lumox::test
