/*
 * Checks small effect helpers against exact results: time codes made from milliseconds and a frame
 * rate, RGB to HSV and back, snapping to grey, and colour counts over a bitmap. The tests share no
 * state, so their order is free. Many expected values sit on a rounding edge or a threshold.
 */
#include "effects/framework/effect_utils.h"

#include <gtest/gtest.h>

#include "imaging/dib_buffer.h"

namespace lumox::fx {
namespace {

TEST(EffectUtilsTest, ATimeCodeRoundsToTheNearestFrameAndCarries) {
    EXPECT_EQ(FormatTimeCode(1960, 25), "00:00:01:24");
    // At 25 frames a second 1980 ms is 49.5 frames, which rounds to 50 and carries into the
    // seconds.
    EXPECT_EQ(FormatTimeCode(1980, 25), "00:00:02:00");
    EXPECT_EQ(FormatTimeCode(3'599'999, 25), "01:00:00:00");
    // With a rate of 0 the frame field stays 0 and the odd 500 ms are dropped.
    EXPECT_EQ(FormatTimeCode(61'500, 0), "00:01:01:00");
}

// A frame lasts 1000.0 / rate milliseconds in floating point, which at 15 and 30 frames a second is a little more
// than a true frame: an exact half frame may then come out just below the half, or round to it and up.
TEST(EffectUtilsTest, AnExactHalfFrameRoundsAsFloatingPointDividesIt) {
    EXPECT_EQ(FormatTimeCode(500, 15), "00:00:00:07");
    EXPECT_EQ(FormatTimeCode(3'601'500, 15), "01:00:01:07");
    EXPECT_EQ(FormatTimeCode(250, 30), "00:00:00:07");
    EXPECT_EQ(FormatTimeCode(750, 30), "00:00:00:23");
    EXPECT_EQ(FormatTimeCode(20, 25), "00:00:00:01");
}

TEST(EffectUtilsTest, ColoursConvertToHsvAndBackInEverySector) {
    const struct {
        COLORREF rgb;
        Hsv hsv;
    } cases[] = {
        {kRed, {0, 100, 255}},
        {kGrey, {Hsv::kNoHue, 0, 128}},
        {kBlack, {Hsv::kNoHue, 0, 0}},
        {RGB(200, 140, 100), {24, 50, 200}},
        {RGB(160, 200, 100), {84, 50, 200}},
        {RGB(100, 200, 140), {144, 50, 200}},
        {RGB(100, 160, 200), {204, 50, 200}},
        {RGB(140, 100, 200), {264, 50, 200}},
        {RGB(200, 100, 160), {324, 50, 200}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(RgbToHsv(row.rgb), row.hsv) << row.hsv.hue;
        EXPECT_EQ(HsvToRgb(row.hsv), row.rgb) << row.hsv.hue;
    }
    // Hue 360 is not folded back to 0, which would give pure red as in the first row.
    EXPECT_EQ(HsvToRgb({360, 100, 255}), RGB(255, 0, 5));
}

TEST(EffectUtilsTest, OnlyANearlyGreyColourSnapsToGrey) {
    EXPECT_EQ(SnapToGrey(RGB(100, 105, 109)), RGB(104, 104, 104));
    EXPECT_EQ(SnapToGrey(RGB(100, 100, 113)), RGB(104, 104, 104));
    // One step of blue more than the case above, and the colour comes back unchanged.
    EXPECT_EQ(SnapToGrey(RGB(100, 100, 114)), RGB(100, 100, 114));
}

TEST(EffectUtilsTest, HistogramsCountPixelsAndNotThePaddingOfRows) {
    const GlobalBlock frame = AllocDib({1, 2});
    PixelRow(frame, 0)[0] = Rgb3FromColorref(RGB(10, 20, 30));
    PixelRow(frame, 1)[0] = Rgb3FromColorref(RGB(10, 10, 40));

    const FrameHistograms histograms = DibHistograms(frame.Handle());
    EXPECT_EQ(histograms.red.counts[10], 2);
    EXPECT_EQ(histograms.green.counts[20], 1);
    EXPECT_EQ(histograms.blue.counts[40], 1);
    // No channel of either pixel is 0, so a zero padding byte counted as colour would show up
    // here.
    EXPECT_EQ(histograms.all.counts[0], 0);
    EXPECT_EQ(histograms.blue.max, 1);
    // The maximum is the highest count, not the highest value: 10 occurs twice in red and once in
    // green.
    EXPECT_EQ(histograms.all.max, 3);
}

}  // namespace
}  // namespace lumox::fx
