/*
 * Checks the previews of the screen dialog: the clip's picture on a node's screen, the rendered
 * effect, and the quick play with outlines or with pictures. The tests open the dialog through
 * Edit, switch a preview on and read a few fixed pixels, whose colour tells which picture of the
 * red and green test movie is shown. Playback runs on the driver's clock, where Advance moves the
 * play on by one frame per 500 ms. Messages and option dialogs have to be announced before the
 * action that brings them up. The last test runs the host program itself and looks at its
 * screenshots.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "tests/animation/screen/screen_fixture.h"
#include "tests/support/host_program.h"
#include "tests/support/rgb_picture.h"
#include "tests/support/ui/scripted_user.h"

namespace lumox::test {
namespace {

using namespace anim;

// Inside the first node's screen, which covers x 20 to 60 and y 105 to 135, and outside the frame.
constexpr Point kInFirstScreen{30, 110};
constexpr Point kInLastScreen{270, 110};
// Inside the frame but on neither end's screen, so it takes a colour only when a picture is shown
// in the frame.
constexpr Point kInFrame{100, 80};

void StartQuickPlay(DialogDriver& dialog, std::string_view steps) {
    dialog.Open(IDC_SCREEN_QUICK_PLAY, [&](DialogDriver& options) {
        options.Type(IDC_QUICK_PLAY_STEPS, steps);
        options.Click(IDOK);
    });
}

TEST_F(ScreenAnimationTest, ShowClipMapsThePictureOfTheSelectedNodesTime) {
    Edit([&](DialogDriver& dialog) {
        dialog.Click(IDC_MORE);
        const Point thumbnail = dialog.RectOf(IDC_THUMBNAIL).Center();
        EXPECT_EQ(dialog.Pixel(kInFirstScreen), kBlack);
        dialog.ChooseMenu(ID_SHOW_CLIP);
        EXPECT_EQ(dialog.Pixel(kInFirstScreen), kRed);
        EXPECT_EQ(dialog.Pixel(thumbnail), kRed);

        dialog.DragSliderToEnd(IDC_SCREEN_KEY_SLIDER);
        EXPECT_EQ(dialog.Pixel(kInFirstScreen), kBlack);
        EXPECT_EQ(dialog.Pixel(kInLastScreen), kGreen);
        EXPECT_EQ(dialog.Pixel(thumbnail), kGreen);

        std::filesystem::remove(m_movie);
        ExpectMessage("Fail to access this frame!");
        dialog.DragSliderToStart(IDC_SCREEN_KEY_SLIDER);
        // The frame can no longer be read, so the screen moves to the first node with the last
        // picture that could, the green one.
        EXPECT_EQ(dialog.Pixel(kInFirstScreen), kGreen);
    });
}

TEST_F(ScreenAnimationTest, AStillOfAnyDepthIsMappedUprightOntoStraightAndCurvedScreens) {
    const std::string file = MakeStill(m_folder, "still.bmp", {160, 120}, "-blur 0x6 -colors 200");
    const RgbPicture expected = ImageByGm(file);
    m_timeline.AddClip(file);
    Edit([&](DialogDriver& dialog) {
        // The mean difference in green between screen and file, over the still without a margin of
        // 10 pixels. The frame's corner at (80, 60) is the offset between the two.
        const auto meanError = [&] {
            int sum = 0;
            for (int y = 10; y < 110; ++y) {
                for (int x = 10; x < 150; ++x) {
                    sum += std::abs(GetGValue(dialog.Pixel({80 + x, 60 + y})) - GetGValue(expected.At(x, y)));
                }
            }
            return sum / (100 * 140);
        };
        // Hiding the curve keeps the path's line and markers out of the pixels that are compared.
        for (const int item : {ID_SHOW_CLIP, ID_SCREEN_SHOW_CURVE}) dialog.ChooseMenu(item);
        dialog.Click(IDC_FIT_TO_SCREEN);
        EXPECT_LT(meanError(), 4);
        dialog.ChooseMenu(ID_CURVE);
        // Four pixels above the frame's top edge: a curved edge bulges out to there, and straight
        // edges leave it black.
        EXPECT_NE(dialog.Pixel({160, 56}), kBlack);
        dialog.ChooseMenu(ID_RECTANGLE);
        EXPECT_EQ(dialog.Pixel({160, 56}), kBlack);
    });
}

TEST_F(ScreenAnimationTest, ANestedClipIsRenderedForThePreview) {
    int32_t nestedTime = 1000;
    // The span holds just the address of the nested time, so the variable has to live until the
    // dialog is closed.
    m_timeline.AddSpan(NodeKind::Clip, 3000, 3500).nestedTime = &nestedTime;
    Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_SHOW_CLIP);
        EXPECT_EQ(dialog.Pixel(kInFirstScreen), kGreen);
    });
}

TEST_F(ScreenAnimationTest, ShowClipIsOffForAClipWithoutAPicture) {
    const Script check = [](DialogDriver& dialog) { EXPECT_FALSE(dialog.Dialog().GetMenu().IsEnabled(ID_SHOW_CLIP)); };
    m_timeline.AddSpan(NodeKind::Transition, 0, 1000);
    Edit(check);

    const std::string file = MakeFlatStill(m_folder, "gone.bmp", kRed);
    m_timeline.AddClip(file);
    // Removed only after the clip was added, so it is the opening of the dialog that fails to read
    // it, with a message this time.
    std::filesystem::remove(file);
    ExpectMessage("Fail to access image!");
    Edit(check);
}

TEST_F(ScreenAnimationTest, ShowEffectRendersOnceWithTheChosenQuality) {
    Edit([&](DialogDriver& dialog) {
        dialog.Click(IDC_MOVIE_QUALITY);
        dialog.DragSliderToEnd(IDC_SCREEN_KEY_SLIDER);
        dialog.Click(IDC_SHOW_EFFECT);
        EXPECT_EQ(dialog.Pixel(kInFrame), kGreen);
        // The movie quality selects the filtered mapping for this preview only. OK stores the
        // nearest one, as checked at the end.
        EXPECT_EQ(QuadMapMode{Node(0).header->mode}, QuadMapMode::QuadFiltered);
        dialog.ClickAt(kFirstNode);
        // Selecting a node drops the rendered picture, which is not made anew for it.
        EXPECT_EQ(dialog.Pixel(kInFrame), kBlack);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(QuadMapMode{Node(0).header->mode}, QuadMapMode::QuadNearest);
}

TEST_F(ScreenAnimationTest, TheOutlineQuickPlayLoopsUntilStopped) {
    Edit([&](DialogDriver& dialog) {
        StartQuickPlay(dialog, "2");
        EXPECT_EQ(dialog.Text(IDC_SCREEN_QUICK_PLAY), "Stop");
        // The screen is inside the frame only in the middle one of three frames.
        for (const bool inside : {false, true, false, false, true}) {
            dialog.Advance(500ms);
            EXPECT_EQ(dialog.Pixel({160, 106}) == kMagenta, inside);
        }
        // A drag during the play must do nothing: the first node is still in its old place when
        // the play has stopped.
        dialog.Drag(kFirstNode, {10, 10});
        dialog.Click(IDC_SCREEN_QUICK_PLAY);
        dialog.Advance(1500ms);
        EXPECT_EQ(dialog.Text(IDC_SCREEN_QUICK_PLAY), "Quick Play...");
        EXPECT_EQ(dialog.Pixel(kFirstNode), kBlue);
    });
}

// What the progress bar shows: nothing but its frame, or a bar filled this far.
std::optional<int> BarFill(const CBitmap& picture, COLORREF color) {
    constexpr Rect kBar = Rect::At({50, 113}, {220, 14});
    bool drawn = false;
    int filled = 0;
    for (int y = kBar.top; y < kBar.bottom; ++y) {
        for (int x = kBar.left; x < kBar.right; ++x) {
            const COLORREF pixel = picture.Row(y)[x];
            drawn = drawn || pixel == kWhite || pixel == color;
            // Adding 1 turns the position of the last coloured pixel into a width, so a bar filled
            // to the end gives 220.
            if (pixel == color) filled = std::max(filled, x - kBar.left + 1);
        }
    }
    return drawn ? std::optional(filled) : std::nullopt;
}

TEST_F(ScreenAnimationTest, TheClipQuickPlaysBarFollowsTheTimeOfEachFrame) {
    // A span of 1750 ms in 4 steps: frames at 251, 687, 1125, 1562 and 1999 ms, or 0, 24, 50, 74 and 99 %.
    m_timeline.EditedNode().time = 250;
    Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_SHOW_CLIP);
        std::vector<std::optional<int>> bars;
        ScriptedUser::Get().beforePoll = [&] { bars.push_back(BarFill(dialog.PictureSoFar(), kBlue)); };
        // Sent rather than clicked, so that nothing is painted before the bar is read once more.
        ExpectDialog([](DialogDriver& options) {
            options.Type(IDC_QUICK_PLAY_STEPS, "4");
            options.Click(IDOK);
        });
        dialog.Dialog().SendCommand(IDC_SCREEN_QUICK_PLAY);
        // The hook refers to local variables of this script and must not outlive them.
        ScriptedUser::Get().beforePoll = nullptr;
        bars.push_back(BarFill(dialog.PictureSoFar(), kBlue));
        // Seen while each frame is built, an empty bar before the first; and a full one after the last.
        EXPECT_EQ(bars, (std::vector<std::optional<int>>{std::nullopt, 0, 52, 110, 162, 220}));
        EXPECT_EQ(dialog.Text(IDC_SCREEN_QUICK_PLAY), "Stop");
    });
}

TEST_F(ScreenAnimationTest, TheClipQuickPlayTakesAtMost25StepsAndKeepsItsFrames) {
    const int result = Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_SHOW_CLIP);
        StartQuickPlay(dialog, "30");
        // Switching the clip off during the play must not take the pictures away from the frames
        // already built.
        dialog.Dialog().SendCommand(ID_SHOW_CLIP);
        // 30 steps are cut to 25, which makes 26 frames. After 26 ticks the last, green one is
        // shown, and the next tick starts over with red.
        dialog.Advance(26 * 500ms);
        EXPECT_EQ(dialog.Pixel(kInFrame), kGreen);
        dialog.Advance(500ms);
        EXPECT_EQ(dialog.Pixel(kInFrame), kRed);
        dialog.PressMnemonic('O');
    });
    EXPECT_EQ(result, 1);
}

TEST_F(ScreenAnimationTest, EscOrAShortageOfMemoryAbandonsAQuickPlay) {
    Edit([&](DialogDriver& dialog) {
        dialog.QueueKey(VK_ESCAPE, 2);
        StartQuickPlay(dialog, "5");
        // Esc stops the building of the frames and must not close the dialog as well.
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.Text(IDC_SCREEN_QUICK_PLAY), "Quick Play...");
        // This pixel is within the area of the progress bar, so black means that the bar was
        // cleared away.
        EXPECT_EQ(dialog.Pixel({100, 115}), kBlack);

        dialog.ChooseMenu(ID_SHOW_CLIP);
        // Set after the clip is shown, so that the allocation that fails is one of the quick play.
        InjectGlobalAllocFailure(0);
        ExpectMessage(" Not enough memory! ");
        StartQuickPlay(dialog, "5");
        EXPECT_EQ(dialog.Text(IDC_SCREEN_QUICK_PLAY), "Quick Play...");
    });
}

TEST_F(ScreenAnimationTest, TheHostOpensBothAnimationDialogs) {
    for (const std::string command : {"screen", "cel"}) {
        const std::string screenshot = m_folder.Path(command + ".png");
        EXPECT_EQ(RunHost(command + " " + m_movie + " --screenshot " + screenshot).err, "");
        // Only the screen dialog draws a screen.
        EXPECT_EQ(std::ranges::count(ImageByGm(screenshot).pixels, kMagenta) > 0, command == "screen");
    }
}

}  // namespace
}  // namespace lumox::test
