/*
 * Checks three separate helpers on inputs small enough to work out by hand: tracing a line into a
 * fixed array, putting a border round an image, and multiplying parts of matrices.
 */
#include "texturemap/utilities.h"

#include <gmock/gmock.h>

#include "tests/imaging/test_image.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using namespace warp;

// A path moves along one axis at a time, so (2, 1) takes 2 + 1 + 1 = 4 pixels and just fits, while
// (2, 2) would take five.
TEST(WarpUtilitiesTest, ATracedLineMustFitItsArray) {
    std::array<Point16, 4> points;
    EXPECT_EQ(TraceLineToArray({0, 0}, {2, 1}, points), 4);
    EXPECT_THAT(points, testing::ElementsAre(Point16{0, 0}, Point16{0, 1}, Point16{1, 1}, Point16{2, 1}));
    EXPECT_EQ(TraceLineToArray({0, 0}, {2, 2}, points), -1);
}

TEST(WarpUtilitiesTest, ABorderSurroundsTheImage) {
    TestImage image = TestImage::Greys({{1, 2}});
    ASSERT_EQ(AddBorder(image.Buffer(), image.Buffer(), {1, RGB(0, 0, 9)}), DibResult::Ok);
    EXPECT_EQ(image.Blues(), (LevelGrid{{9, 9, 9, 9}, {9, 1, 2, 9}, {9, 9, 9, 9}}));
    EXPECT_EQ(AddBorder(image.Buffer(), image.Buffer(), {-1}), DibResult::BadSize);
    EXPECT_EQ(AddBorder(image.Buffer(), TestImage().Buffer(), {1}), DibResult::NoImage);
}

TEST(WarpUtilitiesTest, MatricesMultiplyWithinTheGivenCounts) {
    const Matrix4 a{{{1, 2, 9}, {9, 9}}};
    const Matrix4 b{{{3, 4, 5, 9}, {6, 7, 8, 9}, {9, 9, 9}}};
    // The counts cover one row, three columns and two inner terms: 1 * 3 + 2 * 6 = 15. The nines
    // lie outside them and would show in the result if read.
    EXPECT_EQ(MultiplyMatrices4(a, b, 1, 3, 2), (Matrix4{{{15, 18, 21, 0}}}));
}

}  // namespace
}  // namespace lumox::test
