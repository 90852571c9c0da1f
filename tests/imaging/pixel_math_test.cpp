/*
 * Fixes the rounding, clamping and index arithmetic that the imaging code relies on, with values
 * chosen where neighbouring rules would give different answers. Each test calls free functions
 * directly and shares no state with the others.
 */
#include "imaging/pixel_math.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/imaging/test_image.h"

namespace lumox::test {
namespace {

TEST(PixelMathTest, TheThreeRoundingsDifferWhereTheyShould) {
    struct Case {
        float value;
        int nearest, floor, halfUp;
    };
    // Halves go away from zero in the first column and upwards in the third. Adding 0.5F to
    // 0.49999997F would round to 1, so a plain floor of that sum would fail. Results are held to
    // the 16-bit signed range, and NaN gives 0.
    for (const Case& c : {Case{0, 0, 0, 0},
                          {0.5F, 1, 0, 1},
                          {-0.5F, -1, -1, 0},
                          {0.49999997F, 0, 0, 0},
                          {-1, -1, -1, -1},
                          {-1.25F, -1, -2, -1},
                          {-2.5F, -3, -3, -2},
                          {1.75F, 2, 1, 2},
                          {1e9F, 32767, 32767, 32767},
                          {-1e9F, -32768, -32768, -32768},
                          {NAN, 0, 0, 0}}) {
        EXPECT_EQ(RoundToInt(c.value), c.nearest) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(RoundHalfUp(c.value), c.halfUp) << c.value;
    }
}

TEST(PixelMathTest, LumaWeighsTheChannels) {
    // The three results add up to 253 while white gives 255, because the weighted channels are
    // summed before truncating.
    EXPECT_EQ(Luma(Rgb3FromColorref(kBlue)), 28);
    EXPECT_EQ(Luma(Rgb3FromColorref(kGreen)), 149);
    EXPECT_EQ(Luma(Rgb3FromColorref(kRed)), 76);
    EXPECT_EQ(Luma(Rgb3FromColorref(kWhite)), 255);
}

TEST(PixelMathTest, ChannelArithmeticTruncatesAndClamps) {
    EXPECT_EQ(BlendRgb3({255, 0, 100}, {0, 255, 100}, 0.5F), (Rgb3{127, 127, 100}));

    Rgb3 pixel{20, 100, 200};  // luma 121
    // The factor is 242 / 121 = 2, and red stops at 255 instead of reaching 400.
    ScalePixelToLuma(pixel, 242);
    EXPECT_EQ(pixel, (Rgb3{40, 200, 255}));
    AddClampRgb3(pixel, -50);
    EXPECT_EQ(pixel, (Rgb3{0, 150, 205}));

    // The luma truncates to 0, so there is no ratio to scale by and the pixel stays as it is.
    Rgb3 tooDarkForALuma{8, 0, 0};
    ScalePixelToLuma(tooDarkForALuma, 200);
    EXPECT_EQ(tooDarkForALuma, (Rgb3{8, 0, 0}));
}

TEST(PixelMathTest, CellsMapWithoutGapsOrOverflow) {
    // Cell 0 of 3 ends at 10 / 3 - 1 = 2 and cell 1 starts at 3, so they meet exactly. In the last
    // case the product is 10,000,000,000, too large for 32 bits.
    EXPECT_EQ(MapLastIndex(0, 3, 10), 2);
    EXPECT_EQ(MulDivInt(1, 3, 10), 3);
    EXPECT_EQ(MapLastIndex(99'999, 100'000, 100'000), 99'999);
}

}  // namespace
}  // namespace lumox::test
