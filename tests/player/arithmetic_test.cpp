// Time codes, the fitting of pictures, and wide products.

#include <gtest/gtest.h>

#include "platform/base/picture_fit.h"
#include "player/mul_div.h"
#include "player/time_code.h"
#include "tests/support/printers.h"

namespace lumox::player {
namespace {

TEST(ClipTimeCodeTest, RoundsToAFrameAndCarriesOnlyAFullSecond) {
    const struct {
        int32_t time;
        float rate;
        const char* text;
    } cases[] = {
        {1500, 30, "00:00:01:15"},    {1999, 30, "00:00:02:00"},    {3'599'999, 30, "01:00:00:00"},
        {968, 29.97F, "00:00:00:29"}, {999, 29.97F, "00:00:01:00"}, {999, 30.003F, "00:00:01:00"},
        {960, 12.5F, "00:00:00:12"},  {1000, 0, "00:00:01:00"},     {1900, 0.5F, "00:00:01:00"},
    };
    for (const auto& [time, rate, text] : cases) EXPECT_EQ(ClipTimeCode(time, rate), text) << time << " at " << rate;
}

TEST(FitPictureTest, KeepsProportionsAndTruncates) {
    EXPECT_EQ(FitPicture({320, 200}, {0, 0, 640, 480}), Rect::At({0, 40}, {640, 400}));
    // 1024 * 400 / 720 is 568.9, cut to 568, and the 200 rows left over are halved.
    EXPECT_EQ(FitPicture({720, 400}, {0, 0, 1024, 768}), Rect::At({0, 100}, {1024, 568}));
    EXPECT_EQ(FitPicture({200, 400}, {0, 0, 640, 480}), Rect::At({200, 0}, {240, 480}));
    // The height would be 0.01, but is kept at 1.
    EXPECT_EQ(FitPicture({30'000, 1}, {4, 4, 324, 244}), Rect::At({4, 123}, {320, 1}));
}

TEST(MulDivTest, ProductsAreWideAndEachRoundsItsOwnWay) {
    // The product, -200,000,000,000, needs 64 bits, and the quotient is cut towards zero.
    EXPECT_EQ(MulDiv32(-2'000'000'000, 100, 300), -666'666'666);
    EXPECT_EQ(MulDivUnsigned32(4'000'000'000, 200, 300), 2'666'666'666);
    EXPECT_EQ(MulDivRound32(4'000'000'000, 200, 300), 2'666'666'667);
    EXPECT_EQ(MulDivRound32(4'000'000'000, 100, 300), 1'333'333'333);
    EXPECT_EQ(MulDivCeil32(4'000'000'000, 100, 300), 1'333'333'334);
}

}  // namespace
}  // namespace lumox::player
