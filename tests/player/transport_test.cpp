// The transport buttons, the position bar, the marks and the full-screen view.

#include <filesystem>

#include "platform/ui/desktop.h"
#include "tests/player/player_fixture.h"

namespace lumox::player {
namespace {

using namespace test;

// The play button shows a green triangle, unless it is there to pause.
bool OffersPause(const DialogDriver& dialog) {
    // Four pixels left of the middle lies on a bar of the pause sign, which has no green in it.
    // The triangle does.
    const Point middle = dialog.RectOf(IDC_PLAY_PAUSE).Center();
    return GetGValue(GrabWindow(dialog.Window()).Row(middle.y)[middle.x - 4]) == 0;
}

TEST_F(PlayerTest, AMoviePlaysPausesAndStopsByItselfAtItsEnd) {
    Open(Movie(), {}, [](DialogDriver& dialog) {
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(1150ms);
        // The time code and the bar were last set at 900 ms, 22.5% of 4000 cut to 22, while the
        // picture has gone on to frame 11. The clock next ticks at 1200 ms.
        EXPECT_EQ(Status(dialog), "11 00:00:00:09 22%") << "the picture runs on between the clock's ticks";
        EXPECT_TRUE(OffersPause(dialog));
        dialog.Click(IDC_REPEAT);  // neither of these can start now
        dialog.Click(IDC_PLAY_MARKED);
        dialog.Advance(50ms);
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(5s);
        // Five seconds have passed since the pause, and the position is still the 1200 ms at which
        // it was pressed.
        EXPECT_EQ(Status(dialog), "12 00:00:01:02 30%");

        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(5s);
        // The position rests at the full length, 4000 ms, where there is no frame 40, so the last
        // frame, 39, stays up.
        EXPECT_EQ(Status(dialog), "39 00:00:04:00 100%");
        EXPECT_FALSE(OffersPause(dialog));
        // Play at the end starts over from the beginning: 300 ms later frame 3 shows.
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(300ms);
        EXPECT_EQ(Status(dialog), "3 00:00:00:03 7%");
    });
}

TEST_F(PlayerTest, StepsKeepTheTimeCodeOnTheFrameAndStopAtBothEnds) {
    Open(MakeFlatMovie(m_folder, "a.avi", FrameColors(90), {64, 48}, 30), {}, [](DialogDriver& dialog) {
        dialog.Click(IDC_STEP_BACK);
        EXPECT_EQ(Status(dialog), "0 00:00:00:00 0%");
        for (int i = 0; i < 80; ++i) dialog.Window().SendCommand(IDC_FRAME_FORWARD);
        dialog.Click(IDC_STEP_BACK);
        // Frame 79 starts at 2633 ms, cut from 2633.3. That leaves 0.633 * 30 = 18.99 frames,
        // which must be rounded to show 19.
        EXPECT_EQ(Status(dialog), "79 00:00:02:19 87%");
        dialog.Click(IDC_SEEK_END);
        dialog.Click(IDC_FRAME_FORWARD);
        EXPECT_EQ(Status(dialog), "89 00:00:03:00 100%");
        // The end counts as the last frame, 89, although its time code is that of the full length.
        // One step back therefore gives 88.
        dialog.Click(IDC_STEP_BACK);
        EXPECT_EQ(FrameShown(dialog), 88);
        dialog.Click(IDC_REWIND);
        EXPECT_EQ(Status(dialog), "0 00:00:00:00 0%");
    });
}

TEST_F(PlayerTest, RepeatGoesOnUntilStop) {
    Open(Movie(), {}, [](DialogDriver& dialog) {
        dialog.Click(IDC_REPEAT);
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(9s);
        dialog.Click(IDC_STOP);
        dialog.Advance(1s);
        // Nine seconds are two rounds of four and one second more. The second after Stop adds
        // nothing.
        EXPECT_EQ(Status(dialog), "10 00:00:01:00 25%");
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(4s);
        // Stop has also switched Repeat off. Otherwise the four seconds would have led round to
        // frame 10 again.
        EXPECT_EQ(Status(dialog), "39 00:00:04:00 100%");
    });
}

TEST_F(PlayerTest, TheBarSeeksWithoutEndingPlaybackAndIsLeftAloneWhileHeld) {
    Open(Movie(), {}, [](DialogDriver& dialog) {
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.DragSliderTo(IDC_POSITION_BAR, 50);
        EXPECT_EQ(Status(dialog), "20 00:00:02:00 50%");
        const Point thumb = dialog.RectOf(IDC_POSITION_BAR).Center();
        dialog.Press(thumb);
        dialog.Advance(600ms);
        // The movie plays on under the held thumb, from 2000 to 2600 ms, and the clock leaves the
        // bar at 50.
        EXPECT_EQ(Status(dialog), "26 00:00:02:06 50%");
        dialog.Release(thumb);
        dialog.Advance(300ms);
        // Letting go seeks to where the thumb is, back to 2000 ms, and playback goes on from
        // there: 2300 of 4000 is 57.5%, cut to 57.
        EXPECT_EQ(Status(dialog), "23 00:00:02:03 57%");
    });
}

TEST_F(PlayerTest, MarksMustStayInOrderAndReachTheHostOnlyOnOk) {
    const std::string path = Movie();
    const Script trim = [](DialogDriver& dialog) {
        // Each round sets one mark, then tries to put the other at the same place. Equal marks are
        // refused as well, and the refused mark keeps its value: 25% gives a Time-In of 1000, 75%
        // a Time-Out of 3000.
        for (const int button : {IDC_SET_TIME_IN, IDC_SET_TIME_OUT}) {
            dialog.DragSliderTo(IDC_POSITION_BAR, button == IDC_SET_TIME_IN ? 25 : 75);
            dialog.Click(button);
            ExpectMessage("Time-In can not be larger than Time-Out!");
            dialog.Click(button == IDC_SET_TIME_IN ? IDC_SET_TIME_OUT : IDC_SET_TIME_IN);
        }
        EXPECT_EQ(dialog.Text(IDC_TIME_IN) + " " + dialog.Text(IDC_TIME_OUT), "00:00:01:00 00:00:03:00");
        const Rect bar = dialog.RectOf(IDC_POSITION_BAR);
        // The marked range is a box six pixels high, two below the bar, with a red edge and yellow
        // inside.
        EXPECT_EQ(Extent(dialog, kRed), (Rect{bar.left + 75, bar.bottom + 2, bar.left + 223, bar.bottom + 8}));
        EXPECT_EQ(dialog.Pixel({bar.Center().x, bar.bottom + 4}), kYellow);
    };
    EXPECT_EQ(Open(path, {100, 3900}, trim), (Marks{1000, 3000}));
    const Marks cancelled = Open(path, {100, 3900}, [&](DialogDriver& dialog) {
        trim(dialog);
        // This closes the dialog, so Open does not press OK, and the host's marks must be
        // untouched by the trimming.
        dialog.Click(IDCANCEL);
    });
    EXPECT_EQ(cancelled, (Marks{100, 3900}));
}

TEST_F(PlayerTest, TheMarkedRangeEndsOnItsLastFrameAndNeverBeforeItStarts) {
    // Time-Out is the first moment outside the range, so 3000 ends on frame 29, not 30. A Time-Out
    // past the end is cut to the length, 4000. A range shorter than a frame still shows its first
    // one. When Time-In lies past the end too, the last frame stands for the whole range and both
    // marks go back as given.
    const struct {
        Marks given;
        int firstFrame;
        const char* end;
        Marks returned;
    } cases[] = {
        {{1000, 3000}, 10, "29 00:00:03:00 75%", {1000, 3000}},
        {{1000, 9000}, 10, "39 00:00:04:00 100%", {1000, 4000}},
        {{1000, 1020}, 10, "10 00:00:01:00 25%", {1000, 1020}},
        {{5000, 9000}, 39, "39 00:00:09:00 100%", {5000, 9000}},
    };
    const std::string path = Movie();
    for (const auto& row : cases) {
        const Marks marks = Open(path, row.given, [&](DialogDriver& dialog) {
            dialog.Click(IDC_PLAY_MARKED);
            EXPECT_EQ(FrameShown(dialog), row.firstFrame);
            dialog.Advance(5s);
            EXPECT_EQ(Status(dialog), row.end);
        });
        EXPECT_EQ(marks, row.returned);
    }
}

TEST_F(PlayerTest, SeekingOutOfTheMarkedRangeEndsItAtTimeOut) {
    Open(Movie(), {2000, 3000}, [](DialogDriver& dialog) {
        dialog.Click(IDC_PLAY_MARKED);
        dialog.Click(IDC_REWIND);
        dialog.Advance(1s);
        // The rewind leaves the range, and playback ends with a jump to Time-Out itself. That
        // shows frame 30, where a range played through stops on 29.
        EXPECT_EQ(Status(dialog), "30 00:00:03:00 75%");
    });
}

TEST_F(PlayerTest, PictureAndSoundCanEachBeSwitchedOff) {
    const std::string sound = MakeWave(m_folder, "a.wav", TelltaleSound(24'000));
    const std::string path = MakeMovie(m_folder, "a.avi", {.frames = 30, .soundFile = sound});
    SoundCapture capture;
    Open(path, {}, [&](DialogDriver& dialog) {
        const auto isBlack = [&] { return Seen(dialog, {164, 110}) == kBlack; };
        dialog.Click(IDC_VIDEO_ONLY);
        dialog.Click(IDC_PLAY_PAUSE);
        EXPECT_THAT(capture.Listen(), testing::IsEmpty());
        dialog.Advance(1s);

        dialog.Click(IDC_AUDIO_ONLY);
        // The samples tell their place in the sound. This one lies a second in, so sound that is
        // switched on late joins the picture instead of starting from its beginning.
        EXPECT_EQ(capture.Listen().at(0), 8001);
        EXPECT_TRUE(isBlack());
        dialog.Click(IDC_VIDEO_AUDIO);
        // No time has passed since the last look, so the place is the same.
        EXPECT_EQ(capture.Listen().at(0), 8001);
        EXPECT_FALSE(isBlack());
    });
}

TEST_F(PlayerTest, TheCounterOfAFlicOrSequenceIsAlwaysTheFrameShown) {
    const auto check = [&](const std::string& path, const std::string& half, const std::string& last) {
        SCOPED_TRACE(path);
        const Marks marks = Open(path, {}, [&](DialogDriver& dialog) {
            dialog.Click(IDC_PLAY_PAUSE);
            // These clips move on one frame per 300 ms tick, though their frames are 100 ms long,
            // and they start over without Repeat. The 21 ticks make two rounds and one frame.
            for (int tick = 1; tick <= 21; ++tick) {
                dialog.Advance(300ms);
                EXPECT_EQ(FrameShown(dialog), tick % 10);
                EXPECT_EQ(dialog.SliderPosition(IDC_POSITION_BAR), tick % 10 * 10);
            }
            dialog.Click(IDC_PLAY_PAUSE);
            dialog.DragSliderTo(IDC_POSITION_BAR, 40);
            dialog.Advance(1s);
            EXPECT_EQ(Status(dialog), "4 " + half + " 40%");
            dialog.Click(IDC_FRAME_FORWARD);
            dialog.Click(IDC_SET_TIME_IN);
            dialog.DragSliderToEnd(IDC_POSITION_BAR);
            dialog.Click(IDC_FRAME_FORWARD);
            // The end of the bar leads to the start of the last frame, 900 ms, so it reads 90% and
            // not 100%. At the host's 25 that is 22.5 frames, shown as 23; at the sequence's 10 it
            // is 9.
            EXPECT_EQ(Status(dialog), "9 " + last + " 90%");
            dialog.Click(IDC_SET_TIME_OUT);
            dialog.Click(IDC_REWIND);
            EXPECT_EQ(Status(dialog), "0 00:00:00:00 0%");
        });
        EXPECT_EQ(marks, (Marks{500, 900}));
    };
    check(Flic(), "00:00:00:10", "00:00:00:23");  // at the host's rate
    check(Sequence(), "00:00:00:04", "00:00:00:09");
}

TEST_F(PlayerTest, AFlicIsUprightAndHoursOfItDoNotOverflow) {
    FlicFile file = SampleFlic({320, 240}, 4);
    // A frame lasts two and a half hours and the four of them ten, 36,000,000 ms. Frame 3 starts
    // at 27,000,000 ms, and a hundred times that, as a percentage needs, is more than 32 signed
    // bits hold.
    file.speed = 9'000'000;
    Open(m_folder.Write("long.flc", file.Bytes()), {}, [](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_POSITION_BAR, 50);
        dialog.Click(IDC_FRAME_FORWARD);
        // The -1 is expected, as the sample's colours are not those that FrameShown knows.
        EXPECT_EQ(Status(dialog), "-1 07:30:00:00 75%");
        const FlicPicture picture = SampleFlicPicture({320, 240}, 3);
        // The diagonal, from the picture's corner at (4, 4), is enough to tell an upright picture
        // from one upside down.
        for (int y = 0; y < 240; ++y) ASSERT_EQ(dialog.Pixel({4 + y, 4 + y}), SampleFlicPalette()[picture[y][y]]);
    });
}

TEST_F(PlayerTest, EachImageOfASequenceHasItsOwnSizeAndAMissingOneShowsNothing) {
    const std::string first = Sequence();
    // The files are numbered from 1 and the frames from 0, so this replaces the image of frame 1,
    // and the next line removes that of frame 2.
    MakeFlatStill(m_folder, "seq0002.bmp", ColorOfFrame(1), {400, 100});
    std::filesystem::remove(m_folder.Path("seq0003.bmp"));
    Open(first, {}, [](DialogDriver& dialog) {
        dialog.Click(IDC_FRAME_FORWARD);
        // 400 by 100 shrinks to 320 by 80, centred at 4 + (240 - 80) / 2 = 84. The larger image
        // before it must be gone from around it.
        EXPECT_EQ(Extent(dialog, ColorOfFrame(1)), Rect::At({4, 84}, {320, 80}));
        EXPECT_TRUE(Extent(dialog, ColorOfFrame(0)).IsEmpty());
        dialog.Click(IDC_FRAME_FORWARD);
        // The missing image keeps its place in the count, so the next step gives frame 3.
        EXPECT_EQ(FrameShown(dialog), -1);
        dialog.Click(IDC_FRAME_FORWARD);
        EXPECT_EQ(FrameShown(dialog), 3);
    });
}

TEST_F(PlayerTest, AMoviePlaysInFullScreenAndComesBackStoppedAtItsStart) {
    Open(Movie({320, 200}), {}, [](DialogDriver& dialog) {
        const Rect place = Extent(dialog, ColorOfFrame(0));
        for (const bool byEscape : {true, false}) {
            dialog.Click(IDC_PLAY_PAUSE);
            dialog.Advance(1200ms);
            EXPECT_EQ(Status(dialog), "12 00:00:01:02 30%");
            dialog.Click(IDC_FULL_SCREEN);
            WindowDriver screen = dialog.FullScreen().value();
            screen.PressKey(VK_SPACE);
            screen.Advance(500ms);
            // Frame 5 after half a second shows that the full-screen view counts from the movie's
            // start, not from frame 12. In proportion the picture would be 640 by 400; here it is
            // stretched over the full height.
            EXPECT_EQ(Extent(screen, ColorOfFrame(5)), (Rect{0, 0, 640, 480}));

            // The second round also needs the first to have left the movie at its start, or it
            // would not reach frame 12 after 1200 ms.
            byEscape ? screen.PressKey(VK_ESCAPE) : screen.Close();
            dialog.Advance(2s);
            EXPECT_FALSE(dialog.FullScreen());
            EXPECT_EQ(Status(dialog), "0 00:00:00:00 0%");
            EXPECT_EQ(Extent(dialog, ColorOfFrame(0)), place);
            EXPECT_FALSE(OffersPause(dialog));
        }
    });
}

TEST_F(PlayerTest, AReopenedMovieKeepsItsSoundOnlyChoiceAndOneThatIsGoneDoesNothing) {
    const std::string path = Movie();
    Open(path, {}, [&](DialogDriver& dialog) {
        dialog.Click(IDC_AUDIO_ONLY);
        dialog.Click(IDC_SEEK_END);
        dialog.Window().SendCommand(IDC_CONFIGURE);
        dialog.Click(IDC_FRAME_FORWARD);
        // The movie was at its end before the command, so frame 1 shows that reopening went back
        // to the start. The -1 shows that the picture is still switched off.
        EXPECT_EQ(Status(dialog), "-1 00:00:00:01 2%");

        dialog.Click(IDC_FULL_SCREEN);
        std::filesystem::remove(path);
        // Leaving the full-screen view opens the movie again, which now fails. The message must be
        // expected before the key is pressed.
        ExpectMessage("Fail to open the avi file!");
        dialog.FullScreen().value().PressKey(VK_ESCAPE);
        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(1s);
        dialog.Click(IDC_FULL_SCREEN);
        EXPECT_FALSE(dialog.FullScreen());
        EXPECT_EQ(Status(dialog), "-1 00:00:00:00 0%");
    });
}

TEST_F(PlayerTest, AStillFillsTheScreenOnBlack) {
    Open(MakeFlatStill(m_folder, "a.bmp", ColorOfFrame(0), {400, 100}), {}, [](DialogDriver& dialog) {
        dialog.PressMnemonic('F');
        WindowDriver screen = dialog.FullScreen().value();
        const auto [width, height] = ScreenSize();
        // The still is four times as wide as high, so it takes the screen's full width and a
        // quarter of that as its height, with black above and below.
        EXPECT_EQ(Extent(screen, ColorOfFrame(0)), Rect::At({0, (height - width / 4) / 2}, {width, width / 4}));
        EXPECT_EQ(screen.Pixel({0, 0}), kBlack);
        screen.PressKey(VK_ESCAPE);
        // Escape closes the full-screen view and must not reach the dialog, which it would cancel.
        EXPECT_TRUE(dialog.IsOpen());
    });
}

}  // namespace
}  // namespace lumox::player
