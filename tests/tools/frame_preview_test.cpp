/*
 * Checks the frame preview that the mask tool and the vector scope have in common. The EditedClip
 * tests cover the sums behind it, from slider position to time and from source size to picture
 * area. The others open each tool's dialog over a test timeline and read the colour at the centre
 * of the picture, so flat frames are enough to tell which one is shown.
 */
#include "tests/support/effect_records.h"
#include "tests/tools/frame_tool_fixture.h"
#include "tools/preview/edited_clip.h"

namespace lumox::test {
namespace {

using namespace tools;

constexpr struct {
    ToolCode tool;
    int pictureId;
    int helpContext;
} kTools[] = {{ToolCode::CutoutMask, IDC_MASK_PREVIEW, 1601}, {ToolCode::VectorScope, IDC_VIDEO_FRAME, 3130}};

// The next node's time already belongs to the next clip, so position 100 stops at 2999. Without a
// next node the clip has no length to divide, and the time stays at its start.
TEST(EditedClipTest, TimesStayInsideTheClip) {
    TimelineNode end{.time = 3000};
    TimelineNode node{.next = &end, .time = 2000};
    const EditedClip clip{.node = &node};
    EXPECT_EQ(clip.TimeAt(0), 2000);
    EXPECT_EQ(clip.TimeAt(50), 2499);  // a hundredth is a little less in single precision
    EXPECT_EQ(clip.TimeAt(100), 2999);
    node.next = nullptr;
    EXPECT_EQ(clip.TimeAt(100), 2000);
}

// The picture is centred before its sides are rounded. A 100 by 240 source gives 50 by 120 with
// its left side at 10 + 15 = 25, and only then does the width drop to 48. A height that would
// vanish becomes 4, and an empty source fills the area.
TEST(EditedClipTest, PictureFitsItsAreaInMultiplesOfFour) {
    const Rect area = Rect::At({10, 20}, {80, 120});
    const std::pair<Size, Rect> cases[] = {
        {{320, 240}, Rect::At({10, 50}, {80, 60})}, {{160, 240}, area}, {{100, 240}, Rect::At({25, 20}, {48, 120})},
        {{3000, 1}, Rect::At({10, 80}, {80, 4})},   {{0, 240}, area},   {{0, 0}, area},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(EditedClip{.sourceSize = source}.FitInto(area), expected);
}

TEST_F(FrameToolTest, SliderAndArrowsChooseTheFrame) {
    m_timeline.AddClip(MakeFlatMovie(m_folder, "clip.avi", {kRed, kGreen, kBlue, kYellow}));
    for (const auto& each : kTools) {
        const int16_t result = Open(each.tool, [&](DialogDriver& dialog) {
            const auto shown = [&] { return dialog.Pixel(dialog.RectOf(each.pictureId).Center()); };
            EXPECT_EQ(shown(), kRed);
            dialog.DragSliderToEnd(IDC_FRAME_SLIDER);
            EXPECT_EQ(shown(), kYellow);
            dialog.PressKey(VK_HOME);
            EXPECT_EQ(shown(), kYellow);
            // VK_HOME left the slider at the end, so these presses start from there. The later
            // position of 59, after twenty clicks forward and one back, puts them at 40, in the
            // second quarter, which is green.
            for (int i = 0; i < 4; ++i) dialog.PressKey(VK_PRIOR);
            EXPECT_EQ(shown(), kGreen);
            for (int i = 0; i < 20; ++i) dialog.Click(IDC_FRAME_FORWARD);
            EXPECT_EQ(shown(), kBlue);
            dialog.Click(IDC_FRAME_BACK);
            EXPECT_EQ(dialog.SliderPosition(IDC_FRAME_SLIDER), 59);

            dialog.Click(IDC_TOOL_HELP);
            EXPECT_EQ(dialog.HelpRequests().back().second, each.helpContext);
            dialog.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(FrameToolTest, FrameShowsTheGivenEffects) {
    m_timeline.AddClip(MakeFlatStill(m_folder, "red.bmp", kRed));
    m_chain = MakeEffect(EffectCode::ToneAdjustment);
    // With every entry at 77 each channel comes out as 77 whatever it was, so the red picture
    // turns grey only if the effect was applied.
    for (const auto table : kColorTableSlots) (m_chain->keyframes->colorTables->*table)->fill(77);
    for (const auto& each : kTools) {
        OpenAndClose(each.tool, [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Pixel(dialog.RectOf(each.pictureId).Center()), RGB(77, 77, 77));
        });
    }
}

TEST_F(FrameToolTest, BothOpenWithoutAClip) {
    for (const auto& each : kTools) {
        int16_t result = 0;
        Drive([&] { INITOPTPANEL(nullptr, nullptr, each.tool, nullptr, &result, nullptr, 0, 0, nullptr); },
              [&](DialogDriver& dialog) {
                  dialog.Click(IDC_FRAME_FORWARD);
                  EXPECT_EQ(dialog.Pixel(dialog.RectOf(each.pictureId).Center()), kBlack);
                  dialog.Click(IDOK);
              });
        // Closing with OK gives 1, where VK_ESCAPE in the slider test gives 0.
        EXPECT_EQ(result, 1);
    }
}

TEST_F(FrameToolTest, BothSurviveEachAllocationFailing) {
    m_timeline.AddClip(MakeFlatStill(m_folder, "red.bmp", kRed));
    const size_t blocks = LiveGlobalBlocks();
    for (const auto& each : kTools) {
        // Each pass fails one allocation later, until the failure is no longer reached. It then
        // stays pending, so without the test for 0 the second tool would not be tried at all.
        for (int successes = 0; successes == 0 || !IsGlobalAllocFailurePending(); ++successes) {
            InjectGlobalAllocFailure(successes);
            OpenAndClose(each.tool, [&](DialogDriver& dialog) {
                dialog.Click(IDC_FRAME_FORWARD);
                if (each.tool == ToolCode::VectorScope) dialog.Click(IDC_SHOW_EFFECT);
            });
            EXPECT_EQ(LiveGlobalBlocks(), blocks) << successes;
        }
    }
    // The last injected failure was not used up and would otherwise hit a later allocation.
    InjectGlobalAllocFailure(-1);
}

}  // namespace
}  // namespace lumox::test
