// What the player makes of each kind of file, and of files that it cannot read.

#include <filesystem>

#include "platform/base/file.h"
#include "platform/ui/desktop.h"
#include "tests/player/player_fixture.h"
#include "tests/support/host_program.h"

namespace lumox::player {
namespace {

using namespace test;

// One letter for each control that is enabled.
std::string Enabled(const DialogDriver& dialog) {
    // The order here is the order of the letters in the expected strings, so a control that is
    // moved or added changes those strings as well.
    const std::pair<char, int> controls[] = {
        {'M', IDC_PLAY_MARKED}, {'R', IDC_REPEAT},        {'[', IDC_REWIND},     {'<', IDC_STEP_BACK},
        {'P', IDC_PLAY_PAUSE},  {'>', IDC_FRAME_FORWARD}, {']', IDC_SEEK_END},   {'S', IDC_STOP},
        {'I', IDC_SET_TIME_IN}, {'O', IDC_SET_TIME_OUT},  {'V', IDC_VIDEO_ONLY}, {'A', IDC_AUDIO_ONLY},
        {'B', IDC_VIDEO_AUDIO}, {'F', IDC_FULL_SCREEN},   {'C', IDC_CONFIGURE},  {'-', IDC_POSITION_BAR},
    };
    std::string letters;
    for (const auto& [letter, id] : controls)
        if (dialog.IsEnabled(id)) letters += letter;
    return letters;
}

TEST_F(PlayerTest, TheLastExtensionInAnyCaseDecidesTheControlsAndTheLength) {
    // This puts a dot and another clip type's extension into the folder part of the first path,
    // which must not be taken for the file's own. The folder has to exist before the movie is
    // written into it.
    std::filesystem::create_directory(m_folder.Path("v1.wav"));
    const struct {
        std::string path;
        const char* enabled;
        int32_t length;
        const char* timeOut;
    } cases[] = {
        {Movie({160, 120}, "v1.wav/take.2.Avi"), "MR[<P>]SIOVABFC-", 4000, "00:00:04:00"},
        {Wave(50), "MR[P]SIO-", 50, "00:00:00:01"},
        {m_folder.Write("song.Mid", OneNoteMidiFile()), "MR[P>S-", 1000, "00:00:01:00"},
        {Flic("anim.FlC", 0), "[P>IO-", 700, "00:00:00:18"},
        {MakeStill(m_folder, "rose.gif"), "F-", 1000, "00:00:01:00"},
    };
    // Time-Out is shown at the clip's own rate, or at the host's 25 where the clip has none: 50 ms
    // of sound are 1.25 frames, shown as 1, and the FLIC's 700 ms are 17.5, shown as 18. Its ten
    // frames last 70 ms each when the file gives a speed of 0.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        const Marks marks = Open(row.path, {}, [&](DialogDriver& dialog) {
            EXPECT_EQ(Enabled(dialog), row.enabled);
            EXPECT_EQ(dialog.Text(IDC_TIME_OUT), row.timeOut);
            // The bar counts in percent, whatever the clip's length.
            EXPECT_EQ(dialog.SliderRange(IDC_POSITION_BAR), std::pair(0, 100));
            EXPECT_THAT(dialog.LayoutFaults(), testing::IsEmpty());
        });
        // Marks that come in empty go back as the whole clip, since Open presses OK.
        EXPECT_EQ(marks, (Marks{0, row.length}));
    }
}

TEST_F(PlayerTest, AStillLastsAsLongAsItsMarksAndASequenceReplacesThem) {
    const Marks still =
        Open(MakeFlatStill(m_folder, "a.bmp", ColorOfFrame(0), {200, 400}), {2000, 5000}, [](DialogDriver& dialog) {
            // The picture area is 320 by 240 at (4, 4). A height of 240 gives a width of 120, and
            // half of the 200 columns left over puts it at 104.
            EXPECT_EQ(Extent(dialog, ColorOfFrame(0)), Rect::At({104, 4}, {120, 240}));
            dialog.DragSliderTo(IDC_POSITION_BAR, 40);
            // The marks span 3000 ms, so 40% is 1200 ms: one second and 0.2 * 25 = 5 frames. Time
            // runs from 0 here, not from Time-In.
            EXPECT_EQ(dialog.Text(IDC_CURRENT_TIME), "00:00:01:05");
        });
    EXPECT_EQ(still, (Marks{2000, 5000}));

    const Marks sequence =
        Open(Sequence(), {2000, 5000}, [](DialogDriver& dialog) { EXPECT_EQ(Enabled(dialog), "[P>IO-"); });
    // Ten images at ten a second last 1000 ms, and the host's marks give way to that.
    EXPECT_EQ(sequence, (Marks{0, 1000}));
}

TEST_F(PlayerTest, AnUnreadableClipGivesItsMessageDisablesEverythingAndKeepsTheMarks) {
    const auto expectRefused = [&](const std::string& path, const char* message) {
        SCOPED_TRACE(path);
        ExpectMessage(message);
        // The empty string means that no control in the table is enabled. OK still works, and Open
        // presses it, yet the marks come back unchanged.
        EXPECT_EQ(Open(path, {}, [](DialogDriver& dialog) { EXPECT_EQ(Enabled(dialog), ""); }), Marks{});
    };
    for (const char* name : {"a.avi", "a.wav", "a.mid", "a.ANI", "a.prj"})
        expectRefused(m_folder.Write(name, "not a clip"), "Fail to open the avi file!");
    expectRefused(m_folder.Path("missing.avi"), "Fail to open the avi file!");
    expectRefused(MakeMovie(m_folder, "empty.avi", {.frames = 0}), kCorruptFileMessage);
    expectRefused(m_folder.Write("a.fli", "not a clip"), kCorruptFileMessage);
    expectRefused(m_folder.Write("empty.flc", FlicFile{.size = {8, 6}}.Bytes()), kCorruptFileMessage);

    // Sequence also points m_sequence at valid data, so the next path is refused for its missing
    // file alone. The loop then overwrites that data with one field set at a time, and Open passes
    // it on through the same pointer.
    const std::string first = Sequence();
    expectRefused(m_folder.Path("other0001.bmp"), kCorruptFileMessage);
    for (const SequenceInfo info : {SequenceInfo{.fileCount = 10}, SequenceInfo{.framesPerSecond = 10}}) {
        m_sequenceInfo = info;
        expectRefused(first, kCorruptFileMessage);
    }
}

TEST_F(PlayerTest, AnUnreadableStillEndsTheDialog) {
    const std::string path = m_folder.Write("a.bmp", "not a picture");
    Marks marks;
    ExpectMessage("Wrong file type!");
    // The entry is called directly because Open expects a dialog to drive. The null sequence makes
    // the bitmap a still.
    DriveWithoutDialog([&] { INITCLIPDECK(path.c_str(), &marks.in, &marks.out, {}, kHostRate, nullptr); });
    EXPECT_EQ(marks, Marks{});
}

TEST_F(PlayerTest, ASmallMovieIsCentredAndALargeOneEnlargesTheDialogWithinTheScreen) {
    Open(Movie(), {}, [](DialogDriver& dialog) {
        // The movie is not enlarged: (320 - 160) / 2 + 4 = 84 and (240 - 120) / 2 + 4 = 64.
        EXPECT_EQ(Extent(dialog, ColorOfFrame(0)), Rect::At({84, 64}, {160, 120}));
    });
    for (const Size size : {Size{400, 300}, {200, 300}, {3000, 200}, {400, 3000}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(MakeFlatMovie(m_folder, "big.avi", {ColorOfFrame(0)}, size), {}, [&](DialogDriver& dialog) {
            const Rect picture = Extent(dialog, ColorOfFrame(0));
            const Rect client = dialog.Window().GetClientRect();
            // The two sizes with a height of 300 fit on the screen and must show pixel for pixel.
            // The others have to shrink.
            if (size.height == 300) {
                EXPECT_EQ(picture.GetSize(), size);
            }
            // Equal proportions make these products equal. Cutting one side to whole pixels shifts
            // a product by up to the other side's full size, at most 3000.
            EXPECT_NEAR(picture.Width() * size.height, picture.Height() * size.width, 3000);
            EXPECT_LT(client.Width(), ScreenSize().width);
            EXPECT_LT(client.Height(), ScreenSize().height);
            EXPECT_NEAR(picture.Center().x, client.Center().x, 1);
            EXPECT_NEAR(dialog.RectOf(IDC_POSITION_BAR).Center().x, client.Center().x, 1);
            EXPECT_GT(dialog.RectOf(IDC_POSITION_BAR).top, picture.bottom);
            EXPECT_TRUE(dialog.IsVisible(IDC_FULL_SCREEN) && dialog.IsVisible(IDCANCEL));
        });
    }
}

TEST_F(PlayerTest, TheHostOpensThePlayer) {
    const std::string screenshot = " --screenshot " + m_folder.Path("shot.png");
    // Whatever the host prints to its error output fails this, so a clean run has to be silent
    // there.
    EXPECT_EQ(RunHost("play " + Wave(100) + screenshot).err, "");
    EXPECT_TRUE(FileExists(m_folder.Path("shot.png")));
    EXPECT_TRUE(FailedSaying(RunHost("play " + m_folder.Path("missing.avi") + screenshot), "no such file"));
}

}  // namespace
}  // namespace lumox::player
