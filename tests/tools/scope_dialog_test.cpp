#include "tests/support/command.h"
#include "tests/tools/frame_tool_fixture.h"
#include "tools/scope/scope_job.h"

namespace lumox::test {
namespace {

using namespace tools;

std::vector<COLORREF> PixelsOf(const DialogDriver& dialog, int id) {
    const Rect rect = dialog.RectOf(id);
    std::vector<COLORREF> pixels;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const auto row = dialog.Picture().Row(y).subspan(rect.left, rect.Width());
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

class ScopeDialogTest : public FrameToolTest {
protected:
    ScopeDialogTest() {
        const std::string bars = m_folder.Path("bars.bmp");
        OutputOf("ffmpeg -v error -f lavfi -i pal75bars=size=320x240 -frames:v 1 -pix_fmt bgr24 " + bars);
        m_timeline.AddClip(bars);
    }
};

TEST_F(ScopeDialogTest, ColorBarsMakeADescendingStaircase) {
    OpenAndClose(ToolCode::VectorScope, [](DialogDriver& dialog) {
        const Rect waveform = dialog.RectOf(IDC_WAVEFORM);
        int above = waveform.top;
        for (int bar = 0; bar < 8; ++bar) {
            Point trace{waveform.left + (2 * bar + 1) * waveform.Width() / 16, waveform.top};
            while (trace.y < waveform.bottom && GetGValue(dialog.Pixel(trace)) < 150) ++trace.y;
            EXPECT_GT(trace.y, above + 10) << bar;
            above = trace.y;
        }
        EXPECT_LT(above, waveform.bottom);
    });
}

TEST_F(ScopeDialogTest, EachSliderChangesTheScopesAndDefaultRestoresThem) {
    const struct {
        int sliderId, textId, position;
        const char* text;
        const char* defaultText;
        bool adjustsFrame = true;
    } sliders[] = {
        {IDC_BLACK_BALANCE, IDC_BLACK_BALANCE_TEXT, 30, "30", "0"},
        {IDC_WHITE_BALANCE, IDC_WHITE_BALANCE_TEXT, 80, "80", "100"},
        {IDC_HUE, IDC_HUE_TEXT, 0, "-180", "0"},
        {IDC_SATURATION, IDC_SATURATION_TEXT, 40, "-60", "0"},
        {IDC_BRIGHTNESS, IDC_BRIGHTNESS_TEXT, 200, "100", "0"},
        {IDC_CONTRAST, IDC_CONTRAST_TEXT, 50, "-50", "0"},
        {IDC_SHARPNESS, IDC_SHARPNESS_TEXT, 0, "0", "50", false},
        {IDC_INTENSITY, IDC_INTENSITY_TEXT, 100, "100", "50", false},
    };
    OpenAndClose(ToolCode::VectorScope, [&](DialogDriver& dialog) {
        const auto scopes = [&] {
            return std::pair(PixelsOf(dialog, IDC_VECTORSCOPE), PixelsOf(dialog, IDC_WAVEFORM));
        };
        const auto plainScopes = scopes();
        const auto plainFrame = PixelsOf(dialog, IDC_VIDEO_FRAME);
        const auto isFrameAdjusted = [&] { return PixelsOf(dialog, IDC_VIDEO_FRAME) != plainFrame; };
        for (const auto& slider : sliders) {
            SCOPED_TRACE(slider.sliderId);
            dialog.DragSliderTo(slider.sliderId, slider.position);
            EXPECT_EQ(dialog.Text(slider.textId), slider.text);
            EXPECT_FALSE(scopes() == plainScopes);
            EXPECT_FALSE(isFrameAdjusted());
            dialog.Click(IDC_SHOW_EFFECT);

            dialog.Click(IDC_DEFAULT);
            EXPECT_EQ(dialog.Text(slider.textId), slider.defaultText);
            EXPECT_TRUE(scopes() == plainScopes);
            EXPECT_EQ(isFrameAdjusted(), slider.adjustsFrame);
            dialog.Click(IDC_FRAME_FORWARD);
        }
    });
}

TEST_F(ScopeDialogTest, OfTheKeysOnlyPageUpAndDownRecompute) {
    OpenAndClose(ToolCode::VectorScope, [](DialogDriver& dialog) {
        dialog.DragSliderToStart(IDC_SATURATION);
        const auto grey = PixelsOf(dialog, IDC_VECTORSCOPE);
        dialog.PressKey(VK_END);
        EXPECT_EQ(dialog.Text(IDC_SATURATION_TEXT), "100");
        EXPECT_TRUE(PixelsOf(dialog, IDC_VECTORSCOPE) == grey);
        dialog.PressKey(VK_NEXT);
        EXPECT_FALSE(PixelsOf(dialog, IDC_VECTORSCOPE) == grey);
    });
}

TEST(ScopeSampleTest, GrowsWithTheSharpness) {
    for (const auto& [sharpness, side] : {std::pair{0, 16}, {50, 38}, {100, 60}})
        EXPECT_EQ(SampleSide({80, 60}, sharpness), side);
}

}  // namespace
}  // namespace lumox::test
