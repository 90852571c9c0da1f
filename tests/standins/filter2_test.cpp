/*
 * Calls `QRV_FILTER9` directly, without the render shell, for its colour adjustment and its two
 * scopes. `Bars` builds a source picture from a list of colours, `RunEngine` wraps one keyframe
 * into a job, and `Adjusted` returns the picture that comes out. The expected colours and scope
 * positions are worked out apart from the engine, so a change to its arithmetic shows up here.
 */
#include "standins/filter2/filter2.h"

#include <cmath>
#include <complex>
#include <numbers>

#include <gmock/gmock.h>

#include "imaging/dib_buffer.h"
#include "tests/support/printers.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

constexpr uint8_t kBar = 191;  // 75%
constexpr Size kScopeSize{200, 200};

// Each colour becomes a column one pixel wide and 16 rows high, so the width is the number of
// colours.
GlobalBlock Bars(const std::vector<COLORREF>& colors) {
    GlobalBlock picture = AllocDib({static_cast<int>(colors.size()), 16});
    for (int y = 0; y < 16; ++y) std::ranges::transform(colors, PixelRow(picture, y).begin(), Rgb3FromColorref);
    return picture;
}

// The keyframe is left disabled, as the dialog leaves it.
int16_t RunEngine(EffectCode code, KeyframeRecord keyframe, DibView source, void* first, void* second = nullptr) {
    // The tables and the job live on the stack and are gone after the call. `keyframe` is a copy,
    // so pointing it at them leaves the caller's settings untouched.
    ColorTables tables{.word0 = 50, .word1 = 50};
    keyframe.colorTables = &tables;
    const QRV_FILTERS job{.code = code, .keyframes = &keyframe};
    return QRV_FILTER9(0, code, 0, source.Data(), nullptr, first, nullptr, second, nullptr, &job, nullptr);
}

RgbPicture Adjusted(const GlobalBlock& source, const KeyframeRecord& settings) {
    // The result has to match the source in size, or the engine refuses the job.
    const GlobalBlock result = AllocDib(DibView(source).GetSize());
    EXPECT_EQ(RunEngine(EffectCode::ScopeAdjustment, settings, source, result.Data()), kRenderOk);
    return PictureOf(result);
}

// The trace is a green with some red in it. The limits on red keep out both pure green, with 0,
// and white, with 255.
bool IsTrace(COLORREF color) {
    return GetGValue(color) > 150 && GetRValue(color) > 50 && GetRValue(color) < 90;
}

TEST(Filter2Test, NeutralSettingsChangeNothing) {
    std::vector<COLORREF> colors;
    // Counts through 16 levels of each channel in steps of 17, from black at 0 to white at 4095,
    // as 15 * 17 = 255.
    for (int i = 0; i < 4096; ++i) colors.push_back(RGB(i % 16 * 17, i / 16 % 16 * 17, i / 256 * 17));
    const GlobalBlock source = Bars(colors);
    EXPECT_TRUE(SamePicture(Adjusted(source, {.param1 = 100}), PictureOf(source)));
}

TEST(Filter2Test, EachSettingDoesWhatItsNameSays) {
    // In the order of the rows: black 20% is 51, so 102 becomes (102 - 51) / 204 * 255, about 64.
    // White at 50% doubles. With black above white, 200 becomes full white. Half a turn of hue
    // mirrors each channel about the luma, 115, so 150 becomes 80. Without saturation red leaves
    // its luma, 0.299 * 255 = 76. Brightness adds 51 and stops at 255. Contrast doubles the
    // distance from the middle, so 20 falls to 0.
    const struct {
        const char* name;
        KeyframeRecord settings;
        COLORREF from, to;
    } cases[] = {
        {"black", {.param0 = 20, .param1 = 100}, RGB(102, 102, 102), RGB(64, 64, 64)},
        {"white", {.param1 = 50}, RGB(100, 50, 20), RGB(200, 100, 40)},
        {"crossed balances", {.param0 = 60, .param1 = 10}, RGB(200, 200, 200), kWhite},
        {"hue", {.param1 = 100, .param2 = 180}, RGB(150, 100, 100), RGB(80, 130, 130)},
        {"saturation", {.param1 = 100, .param3 = -100}, kRed, RGB(76, 76, 76)},
        {"brightness", {.param1 = 100, .param4 = 20}, RGB(10, 20, 250), RGB(61, 71, 255)},
        {"contrast", {.param1 = 100, .param5 = 100}, RGB(100, 150, 20), RGB(72, 172, 0)},
    };
    // The last argument allows a difference of 1, for rounding.
    for (const auto& each : cases)
        EXPECT_TRUE(SamePicture(Adjusted(Bars({each.from}), each.settings), PictureOf(Bars({each.to})), 1))
            << each.name;
}

TEST(Filter2Test, ColorBarsHitTheirTargetsAndMakeAStaircase) {
    // The angles, lengths and levels are those of the BT.601 tables for 75% bars.
    const struct {
        COLORREF color;
        double degrees, chroma, luma;
    } bars[] = {{RGB(kBar, kBar, 0), 170.8, 0.380, 0.664}, {RGB(0, kBar, kBar), 288.6, 0.396, 0.525},
                {RGB(0, kBar, 0), 231.6, 0.400, 0.440},    {RGB(kBar, 0, kBar), 51.6, 0.400, 0.309},
                {RGB(kBar, 0, 0), 108.6, 0.396, 0.224},    {RGB(0, 0, kBar), 350.8, 0.380, 0.085}};
    std::vector<COLORREF> colors;
    for (const auto& bar : bars) colors.push_back(bar.color);
    const GlobalBlock vectorscope = AllocDib(kScopeSize);
    const GlobalBlock waveform = AllocDib(kScopeSize);
    ASSERT_EQ(RunEngine(EffectCode::ScopeDisplay, {}, Bars(colors), vectorscope.Data(), waveform.Data()), kRenderOk);

    // Six bars share 200 columns, about 33 each, so this starts in the middle of the first bar and
    // later moves on by one bar.
    int column = 200 / 12;
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.degrees);
        // A chroma of 0.6 lies 98 pixels from the centre at 100, 100. For yellow the length is
        // 0.380 / 0.6 * 98 = 62, which at 170.8 degrees gives x = 39 and y = 110.
        const auto offset = std::polar(bar.chroma / 0.6 * 98, bar.degrees * std::numbers::pi / 180);
        const int x = 100 + static_cast<int>(std::lround(offset.real()));
        const int y = 100 + static_cast<int>(std::lround(offset.imag()));
        EXPECT_TRUE(IsTrace(DibView(vectorscope).Pixel(x, y)));
        // Beside the trace a mark in the full colour is expected. Each channel is 0 or 191, so
        // dividing the whole value gives 0 or 1 per channel without borrowing, and 255 times that
        // is the pure colour.
        EXPECT_EQ(DibView(vectorscope).Pixel(x + 5, y), bar.color / kBar * 255);

        std::vector<double> levels;
        for (int row = 0; row < 200; ++row) {
            // Row 10 stands for level 0 and row 189 for level 1. Every trace row in the column is
            // collected, so a second or a thick line fails as well as a misplaced one.
            if (IsTrace(DibView(waveform).Pixel(column, row))) levels.push_back((row - 10) / 179.0);
        }
        EXPECT_THAT(levels, testing::ElementsAre(testing::DoubleNear(bar.luma, 0.005)));
        column += 200 / 6;
    }
    // The centre belongs to colours without chroma, and no bar is grey.
    EXPECT_FALSE(IsTrace(DibView(vectorscope).Pixel(100, 100)));
}

TEST(Filter2Test, RefusesJobsThatItCannotDo) {
    const GlobalBlock source = Bars({kRed});
    const GlobalBlock larger = AllocDib(kScopeSize);
    // In turn: a result larger than the source, a scope display without its second picture, and an
    // effect that this engine does not do.
    EXPECT_EQ(RunEngine(EffectCode::ScopeAdjustment, {}, source, larger.Data()), kRenderFailed);
    EXPECT_EQ(RunEngine(EffectCode::ScopeDisplay, {}, source, larger.Data(), nullptr), kRenderFailed);
    EXPECT_EQ(RunEngine(EffectCode::Mosaic, {}, source, source.Data()), kRenderFailed);
}

}  // namespace
}  // namespace lumox::test
