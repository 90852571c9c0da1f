/*
 * Drives quick play through the effect dialog: a number of steps is chosen, the frames are
 * rendered ahead behind a progress window, and a timer then loops them in the preview until they
 * are stopped. The tests advance the clock by hand and read preview pixels, slider positions and
 * button captions. Counts of live global memory blocks show whether frames have been freed, so
 * each count is taken before the playback it is compared with.
 */
#include "resources/fxpanel/quick_play.h"

#include "effects/framework/quick_play_progress_dialog.h"
#include "platform/ui/automation.h"
#include "resources/fxpanel/mosaic.h"
#include "tests/effects/support/effect_dialog_test.h"
#include "tests/support/media_files.h"
#include "tests/support/ui/scripted_user.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;

// Starts a quick play of so many steps. `beforeOk` runs just before the frames are rendered.
void StartQuickPlay(DialogDriver& dialog, int steps, const std::function<void()>& beforeOk = {}) {
    // The options dialog is still open when `beforeOk` runs, with the step count already typed.
    // Keys queued or failures injected there therefore meet the build that OK starts.
    dialog.Open(IDC_QUICK_PLAY, [&](DialogDriver& options) {
        options.Type(IDC_QUICK_STEPS, std::to_string(steps));
        if (beforeOk) beforeOk();
        PressOk(options);
    });
}

COLORREF InPreview(const DialogDriver& dialog) {
    return dialog.Pixel(OnPicture(dialog, {30, 50}));
}

using QuickPlayTest = EffectDialogTest;

TEST_F(QuickPlayTest, FramesFromAllOverTheClipLoopTwiceASecondUntilStopped) {
    // Flipping a frame of a single colour does not change it, so the colour alone tells which
    // frame is on show.
    const std::vector<COLORREF> frames = {kRed, kGreen, kBlue, kYellow, kCyan, kMagenta, kWhite};
    m_timeline.AddClip(MakeFlatMovie(m_folder, "colors.avi", frames));
    Edit(EffectCode::Flip, [&](DialogDriver& dialog) {
        // Six steps make seven frames, one for each colour, because both ends of the clip are
        // included.
        StartQuickPlay(dialog, 6);
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY), "&Stop");
        for (const int id : {IDC_SHOW_EFFECT, IDC_KEYFRAMES, IDC_EFFECT_HELP}) EXPECT_FALSE(dialog.IsEnabled(id));

        std::vector<int> positions;
        for (size_t tick = 0; tick < 9; ++tick) {
            dialog.Advance(500ms);
            positions.push_back(dialog.SliderPosition(IDC_POSITION));
            EXPECT_EQ(InPreview(dialog), frames[tick % frames.size()]) << tick;
        }
        // Positions are i × 100 / 6 with the fraction cut off: 16.67 becomes 16 and 66.67 becomes
        // 66. The eighth tick starts over at 0.
        EXPECT_THAT(positions, ElementsAre(0, 16, 33, 50, 66, 83, 100, 0, 16));

        dialog.Click(IDC_QUICK_PLAY);
        // Time for four more ticks passes, to show that the timer no longer moves the slider or
        // the picture.
        dialog.Advance(2s);
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY), "&Quick Play...");
        EXPECT_EQ(dialog.SliderPosition(IDC_POSITION), 0);
        EXPECT_EQ(InPreview(dialog), kRed);
        PressCancel(dialog);
    });
}

TEST_F(QuickPlayTest, TheFramesFollowTheKeyframesAndClosingFreesThem) {
    m_chain = MakeEffect(EffectCode::ToneAdjustment);
    const size_t blocksBefore = LiveGlobalBlocks();
    // The flip is on from 0 to 30 and off from there to the end. Five steps render positions 0,
    // 20, 40 and so on, so the first two frames are mirrored and the third is plain.
    auto effect = MakeEffect(EffectCode::Flip, {{.enabled = 1}, {.position = 30}, {.position = 100}});
    Edit(std::move(effect), [](DialogDriver& dialog) {
        StartQuickPlay(dialog, 5);
        for (const int x : {289, 289, 30}) {
            dialog.Advance(500ms);
            EXPECT_EQ(InPreview(dialog), TestCardPixel({x, 50}));
        }
        // OK is pressed while the frames still play, so closing has to free them without a stop
        // first.
        PressOk(dialog);
    });
    EXPECT_EQ(m_chain->next, nullptr);
    // The effect returned by Edit is dropped at the end of its statement, so a block still alive
    // here would have been left by the dialog.
    EXPECT_EQ(LiveGlobalBlocks(), blocksBefore);
}

TEST_F(QuickPlayTest, TheTimelineIsIgnoredWhilePlayingAndStopReturnsItToTheCursor) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Mosaic), [](DialogDriver& dialog) {
        dialog.DragSliderToEnd(IDC_TIMELINE);
        StartQuickPlay(dialog, 5);
        EXPECT_FALSE(dialog.IsEnabled(IDC_COPY_SETTINGS));
        dialog.Advance(1s);
        // The slider is moved to the start during playback, but the cursor stays at 100. The size
        // set next must therefore go to the last keyframe, as the stored values 12 and 100
        // confirm.
        dialog.DragSliderToStart(IDC_TIMELINE);
        dialog.DragSliderToEnd(IDC_MOSAIC_SIZE);

        dialog.Click(IDC_QUICK_PLAY);
        EXPECT_EQ(dialog.SliderPosition(IDC_TIMELINE), 100);
        EXPECT_TRUE(dialog.IsEnabled(IDC_COPY_SETTINGS));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), ElementsAre(12, 100));
}

TEST_F(QuickPlayTest, EscStopsThePlaybackAndKeepsTheEditsButCancelsOnceStopped) {
    const auto effect = Edit(EffectCode::Mosaic, [](DialogDriver& dialog) {
        dialog.DragSliderToEnd(IDC_MOSAIC_SIZE);
        StartQuickPlay(dialog, 5);
        // Esc comes before the first tick here and after two of them further down. In both cases
        // it ends only the playback.
        dialog.PressKey(VK_ESCAPE);
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY), "&Quick Play...");

        StartQuickPlay(dialog, 5);
        dialog.Advance(1s);
        dialog.PressKey(VK_ESCAPE);
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY), "&Quick Play...");
        EXPECT_EQ(dialog.SliderPosition(IDC_POSITION), 0);
        EXPECT_TRUE(dialog.IsEnabled(IDC_SHOW_EFFECT));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), ElementsAre(100, 100));

    Edit(EffectCode::Mosaic, [](DialogDriver& dialog) {
        StartQuickPlay(dialog, 5);
        dialog.PressKey(VK_ESCAPE);
        // The first Esc stopped the playback, so this one reaches the dialog as an ordinary
        // cancel.
        dialog.PressKey(VK_ESCAPE);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(m_result, 0);
}

TEST_F(QuickPlayTest, EscOrALackOfMemoryEndsTheBuildAndLeavesNoFrames) {
    Edit(EffectCode::Flip, [](DialogDriver& dialog) {
        const size_t blocksBefore = LiveGlobalBlocks();
        StartQuickPlay(dialog, 10, [&] {
            // The X is passed over and the first Esc ends the build. The second must not carry on
            // to the effect dialog, which would close it. The braces give both kinds of constant
            // the type int, as the list needs a single type.
            for (const int key : {int{'X'}, int{VK_ESCAPE}, int{VK_ESCAPE}}) dialog.QueueKey(key);
        });
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY), "&Quick Play...");
        EXPECT_EQ(LiveGlobalBlocks(), blocksBefore);

        StartQuickPlay(dialog, 10, [] {
            InjectGlobalAllocFailure(0);
            ExpectMessage("Unable to Finish Quick Play");
        });
        // A failed build has to enable the controls again, just as a stop does.
        EXPECT_TRUE(dialog.IsEnabled(IDC_SHOW_EFFECT));

        // Enter does not interrupt this build, unlike the render started by Show Effect, so
        // playback begins as usual.
        StartQuickPlay(dialog, 10, [&] { dialog.QueueKey(VK_RETURN); });
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY), "&Stop");
        PressCancel(dialog);
    });
}

TEST_F(QuickPlayTest, TheProgressBarIsRedUpToThePercentDone) {
    Edit(EffectCode::Flip, [](DialogDriver& dialog) {
        CQuickPlayProgressDialog progress;
        EXPECT_TRUE(progress.DrawProgressFraction(0.246F));
        const Rect bar = progress.GetDlgItemRect(IDC_PROGRESS_BAR);
        // 0.246 is drawn as 25 percent, so the red ends at a quarter of the width. The pixel
        // before the edge is red and the one on it is white.
        const int edge = bar.left + bar.Width() / 4;
        EXPECT_EQ(WindowDriver(progress).Pixel({edge - 1, bar.top}), kRed);
        EXPECT_EQ(WindowDriver(progress).Pixel({edge, bar.top}), kWhite);
        progress.DestroyWindow();
        PressCancel(dialog);
    });
}

TEST_F(QuickPlayTest, TheProgressWindowShowsAnEmptyBarBeforeTheFirstFrameIsMade) {
    Edit(EffectCode::Flip, [](DialogDriver& dialog) {
        const size_t blocksBefore = LiveGlobalBlocks();
        std::optional<size_t> framesWhenFirstShown;
        std::vector<COLORREF> barWhenFirstShown;
        StartQuickPlay(dialog, 5, [&] {
            // The hook runs whenever input is polled, and the first poll is the moment of
            // interest. The optional is filled at once, so later polls return early and cannot
            // overwrite what was recorded.
            ScriptedUser::Get().beforePoll = [&] {
                if (framesWhenFirstShown) return;
                framesWhenFirstShown = LiveGlobalBlocks() - blocksBefore;
                for (CWnd* child : dialog.Dialog().Children()) {
                    auto* progress = dynamic_cast<CQuickPlayProgressDialog*>(child);
                    if (!progress) continue;
                    const Rect bar = progress->GetDlgItemRect(IDC_PROGRESS_BAR);
                    const CBitmap shown = GrabWindow(*progress);
                    // The points step inwards from outside the bar's corner: 5 pixels out, 1 pixel
                    // out and on the bar itself. If the progress window were not there yet, the
                    // list would stay empty and the check below would fail.
                    for (const Point point : {bar.TopLeft() - Point{5, 5}, bar.TopLeft() - Point{1, 1}, bar.TopLeft()})
                        barWhenFirstShown.push_back(shown.Row(point.y)[point.x]);
                }
            };
        });
        EXPECT_EQ(framesWhenFirstShown, 0U);
        // The raised frame, the sunken frame, and the bar with nothing done.
        EXPECT_THAT(barWhenFirstShown, ElementsAre(kWhite, kGrey, kWhite));
        PressCancel(dialog);
    });
}

TEST_F(QuickPlayTest, TheStepCountIsRememberedAndStaysBetween5And50) {
    Edit(EffectCode::Flip, [](DialogDriver& dialog) {
        for (const int steps : {7, 48}) {
            StartQuickPlay(dialog, steps);
            // The same button stops the playback, and only then does it open the options again.
            dialog.Click(IDC_QUICK_PLAY);
            dialog.Open(IDC_QUICK_PLAY, [&](DialogDriver& options) {
                EXPECT_EQ(options.Text(IDC_QUICK_STEPS), std::to_string(steps));
                // One click takes 7 to 5 and 48 to 50, so the spin button moves by more than one
                // and ends on the limits.
                steps == 7 ? options.SpinDown(IDC_QUICK_STEPS_SPIN) : options.SpinUp(IDC_QUICK_STEPS_SPIN);
                EXPECT_EQ(options.Text(IDC_QUICK_STEPS), steps == 7 ? "5" : "50");

                // Typing can go past the limits that hold for the spin button, so OK checks the
                // number too. It refuses 51 and leaves the options open, which is why Cancel has
                // to follow.
                options.Type(IDC_QUICK_STEPS, "51");
                ExpectMessage(testing::HasSubstr("50"));
                PressOk(options);
                PressCancel(options);
            });
        }
        PressCancel(dialog);
    });
}

}  // namespace
}  // namespace lumox::test
