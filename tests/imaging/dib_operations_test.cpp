/*
 * Runs whole-image operations on tiny pictures whose results can be worked out by hand. Where one
 * level per pixel is enough, a test uses After, which paints a grey image, applies one member
 * function and returns the blue levels. Tests of separate channels, or of images that must stay as
 * they were, hold their own TestImage.
 */
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "imaging/dib_buffer.h"
#include "tests/imaging/test_image.h"

namespace lumox::test {
namespace {

// Only blue comes back, so channels that may differ need a check through At(). The levels are read
// after the call, so an operation may change the size.
template <class Operation, class... Arguments>
LevelGrid After(const LevelGrid& rows, Operation operation, Arguments... arguments) {
    TestImage image = TestImage::Greys(rows);
    EXPECT_EQ(std::invoke(operation, image.Buffer(), arguments...), DibResult::Ok);
    return image.Blues();
}

TEST(DibOperationsTest, ColourChangesReachTheRightChannels) {
    std::array<uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[i] = static_cast<uint8_t>(255 - i);

    TestImage image = TestImage::Filled({1, 2}, {0, 10, 20});
    image.Buffer().MapThroughTable(TableMode::BlueOnly, inverse);
    EXPECT_EQ(image.At(0, 1), (Rgb3{255, 10, 20}));
    image.Buffer().MapThroughTable(TableMode::AllChannels, inverse);
    EXPECT_EQ(image.At(0, 1), (Rgb3{0, 245, 235}));
    image.Buffer().Greyscale();
    // Blue is 0 by now and adds nothing: (36750 + 18095) / 256 truncates to 214.
    EXPECT_EQ(image.At(0, 1), Grey((150 * 245 + 77 * 235) / 256));
}

TEST(DibOperationsTest, BlurLeavesOutTheCentreAndRepeatsItsResultInTheBorder) {
    // The neighbours of 255 add up to 71, and 71 / 8 gives 8; those of 15 add up to 527, which
    // gives 65.
    EXPECT_EQ(After({{8, 8, 8, 80}, {8, 255, 15, 80}, {8, 8, 8, 80}}, &CDibBuffer::Blur8),
              LevelGrid(3, {8, 8, 65, 65}));
    // Two columns have no inner pixel to copy from, so the result is black.
    EXPECT_EQ(After(LevelGrid(5, {9, 9}), &CDibBuffer::Blur8), LevelGrid(5, {0, 0}));
}

TEST(DibOperationsTest, Rotations) {
    const LevelGrid rows{{1, 2, 3}, {4, 5, 6}};
    // The names hold with row 0 as the bottom line: 4 5 6 stands above 1 2 3, and turning that
    // right puts 3 6 at the bottom.
    EXPECT_EQ(After(rows, &CDibBuffer::RotateClockwise), (LevelGrid{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(After(rows, &CDibBuffer::RotateCounterClockwise), (LevelGrid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(After(rows, &CDibBuffer::Rotate180), (LevelGrid{{6, 5, 4}, {3, 2, 1}}));
}

TEST(DibOperationsTest, RadialShadeIsABlueHemisphere) {
    TestImage image = TestImage::Filled({12, 10}, Grey(9));
    ASSERT_EQ(image.Buffer().RadialShade(1), DibResult::Ok);
    EXPECT_EQ(image.At(6, 5), (Rgb3{255, 0, 0}));
    // The values fit a radius of 5: 3 pixels out leaves sqrt(25 - 9) / 5 = 0.8 of 255, and 4
    // pixels out leaves 0.6.
    EXPECT_EQ(image.At(9, 5), (Rgb3{204, 0, 0}));
    EXPECT_EQ(image.At(6, 1), (Rgb3{153, 0, 0}));
    EXPECT_EQ(image.At(0, 0), Grey(0));

    EXPECT_EQ(After({{9, 9}, {9, 9}}, &CDibBuffer::RadialShade, 0.0F), LevelGrid(2, {0, 0}));
}

TEST(DibOperationsTest, CombinationsStretchTheSecondImageAndLeaveItAlone) {
    TestImage other = TestImage::Greys({{0, 100}});
    const LevelGrid rows{{10, 10, 20, 200}};
    // Stretched to four pixels, the second image reads 0, 0, 100, 100, so the last sum of 300
    // stops at 255.
    EXPECT_EQ(After(rows, &CDibBuffer::AddSaturated, other.Buffer()), (LevelGrid{{10, 10, 120, 255}}));
    EXPECT_EQ(After(rows, &CDibBuffer::KeyStamp, RGB(100, 100, 100), other.Buffer()), (LevelGrid{{10, 10, 100, 100}}));
    // The results fit adding 0.5 * (level - 51): 24.5 counts as 25, and -25.5 takes 10 down to 0.
    EXPECT_EQ(After(rows, &CDibBuffer::LumaModulate, 0.5F, 51, other.Buffer()), (LevelGrid{{0, 0, 45, 225}}));

    EXPECT_EQ(After(rows, &CDibBuffer::KeyStamp, kBlack, TestImage().Buffer()), (LevelGrid{{0, 0, 0, 0}}));

    TestImage b = TestImage::Greys(rows);
    // The 1 x 1 target takes the size of the last image. A quarter of 100 plus three quarters of
    // 20 is 40, and 7.5 truncates to 7.
    EXPECT_EQ(After({{1}}, &CDibBuffer::CrossFade, 0.25F, other.Buffer(), b.Buffer()), (LevelGrid{{7, 7, 40, 175}}));
    EXPECT_EQ(b.Buffer().CrossFade(1, TestImage().Buffer(), other.Buffer()), DibResult::NoImage);
    EXPECT_EQ(other.Blues(), (LevelGrid{{0, 100}}));
}

TEST(DibOperationsTest, LinesAndRectanglesAreClipped) {
    const LevelGrid black(3, {0, 0, 0, 0, 0});
    // Only blue is set, because After returns nothing else.
    constexpr COLORREF kInk = RGB(0, 0, 1);
    EXPECT_EQ(After(black, &CDibBuffer::DrawLine, Point{-4, -2}, Point{8, 4}, kInk),
              (LevelGrid{{1, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 1, 1}}));
    EXPECT_EQ(After(black, &CDibBuffer::DrawLine, Point{-9, 0}, Point{0, 9}, kInk), black);
    // The rectangle gives its greater x and y first and includes its edges, so columns 3 to 9 are
    // cut to 3 and 4.
    EXPECT_EQ(After(black, &CDibBuffer::FillRect, DibRect{9, 1, 3, -5}, kInk),
              (LevelGrid{{0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 0}}));
    // With 0 as the greater y and 2 as the lesser, the rectangle is empty and is not turned round.
    EXPECT_EQ(After(black, &CDibBuffer::FillRect, DibRect{4, 0, 0, 2}, kInk), black);
}

}  // namespace
}  // namespace lumox::test
