/*
 * Opens generated sound files in the player dialog, or draws them straight into a bitmap, and
 * checks the waveform column by column. Runs turns one column into the row ranges that hold a
 * given colour, so an expectation states where a line starts and ends. The dialog tests drive the
 * window by clicks and by advancing time, then compare pictures and texts; the last two call the
 * drawing functions without a dialog. The expected rows follow from the sample values, so a change
 * of scale or layout shows up as shifted numbers.
 */
#include "player/waveform.h"

#include "platform/base/byte_writer.h"
#include "player/peak_envelope.h"
#include "tests/player/player_fixture.h"
#include "tests/support/command.h"

namespace lumox::player {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Pair;

// The rows from which and up to which each run of a colour goes, down one column.
std::vector<std::pair<int, int>> Runs(const CBitmap& picture, int x, COLORREF color, int height = 244) {
    // Each pair is half open: Pair(34, 94) covers rows 34 to 93. A run grows while its end equals
    // the current row, so a gap of even one row starts a new pair.
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < height; ++y) {
        if (picture.Row(y)[x] != color) continue;
        if (runs.empty() || runs.back().second != y) runs.emplace_back(y, y);
        ++runs.back().second;
    }
    return runs;
}

TEST_F(PlayerTest, TheCursorLinesUpWithTheWaveformAndLeavesNoTrace) {
    // Silent up to 1500 ms of 3000, then half of full scale on the left and a quarter on the right.
    ByteWriter samples;
    // A stereo frame takes 4 bytes, so this is 12'000 silent frames, followed by as many loud
    // ones.
    samples.Fill(size_t{12'000} * 4);
    for (int i = 0; i < 12'000; ++i) {
        samples.I16(-16384);
        samples.I16(8192);
    }
    Open(MakeWave(m_folder, "a.wav", std::move(samples).Take(), {.channels = 2}), {}, [](DialogDriver& dialog) {
        const CBitmap idle = dialog.Picture();
        EXPECT_THAT(Runs(idle, 163, kRed), ElementsAre(Pair(64, 65)));
        // Column 164 is the first loud one. The left channel is centred on row 64 and reaches 30
        // rows to either side although its samples are all negative; the right one, at half that
        // level, spans 30 rows around row 184.
        EXPECT_THAT(Runs(idle, 164, kRed), ElementsAre(Pair(34, 94)));
        EXPECT_THAT(Runs(idle, 323, kGreen), ElementsAre(Pair(169, 199)));

        dialog.Click(IDC_PLAY_PAUSE);
        dialog.Advance(1400ms);
        // Repainting during playback must not disturb the cursor, which after 1500 ms in all has
        // to stand exactly where the sound begins.
        dialog.Window().Invalidate();
        dialog.Advance(100ms);
        EXPECT_THAT(Runs(dialog.Picture(), 164, kYellow), ElementsAre(Pair(34, 94)));
        dialog.Click(IDC_STOP);
        EXPECT_TRUE(dialog.Picture() == idle);
    });
}

TEST_F(PlayerTest, SoundThatCannotBeDrawnStillPlays) {
    const std::string compressed = m_folder.Path("alaw.wav");
    OutputOf("ffmpeg -v error -f lavfi -i sine=d=2 -c:a pcm_alaw " + compressed);
    for (const auto& [path, message] : {std::pair{compressed, "Not a PCM wave file!"},
                                        {Movie({64, 48}, "movie.wav"), "Fail to open audio stream!"}}) {
        // The message has to be announced before Open, because opening the file is what brings it
        // up.
        ExpectMessage(message);
        Open(path, {}, [](DialogDriver& dialog) {
            EXPECT_THAT(Runs(dialog.Picture(), 100, kBlack), ElementsAre(Pair(5, 244)));
            dialog.Click(IDC_PLAY_PAUSE);
            dialog.Advance(1200ms);
            EXPECT_EQ(dialog.Text(IDC_CURRENT_TIME), "00:00:01:05");
        });
    }
}

TEST_F(PlayerTest, AnEmptyWaveFileCanBePlayed) {
    Open(Wave(0), {}, [](DialogDriver& dialog) {
        for (const int button : {IDC_PLAY_PAUSE, IDC_PLAY_MARKED, IDC_SEEK_END, IDC_REPEAT, IDC_STOP}) {
            // The second after each click gives whatever the click started time to run.
            dialog.Click(button);
            dialog.Advance(1s);
        }
        EXPECT_EQ(Status(dialog), "-1 00:00:00:00 0%");
    });
}

TEST_F(PlayerTest, TimeThatTheStreamDoesNotCoverIsGrey) {
    const std::string path = MakeWave(m_folder, "a.wav", std::vector<uint8_t>(8000, 192), {.bitsPerSample = 8});
    CBitmap picture({100, 244}, kWhite);
    CDC dc(picture);
    MovieFile file = MovieFile::Open(path).value();
    // The window starts at -500 ms and is 2000 ms long, so a column is 20 ms. The one second of
    // sound covers columns 25 to 74. A value of 192 lies 64 above the 8-bit midpoint of 128, half
    // of full scale, hence 10 of the 20 rows on either side of the middle.
    DrawWaveform(dc, {0, 0, 100, 40}, file, -500, 2000);
    for (const int x : {24, 75}) EXPECT_THAT(Runs(picture, x, kGrey), ElementsAre(Pair(0, 40))) << x;
    for (const int x : {25, 74}) EXPECT_THAT(Runs(picture, x, kRed), ElementsAre(Pair(10, 30))) << x;
}

TEST_F(PlayerTest, ThePeakEnvelopeFindsALoneLoudValue) {
    std::vector<int16_t> values(20'000);
    values[15'077] = -100 * 256;
    CBitmap picture({102, 270});
    CDC dc(picture);
    DrawPeakEnvelope(dc, picture.Bounds(), InputFile::Open(MakeWave(m_folder, "a.wav", values)).value(), 16);
    // With 200 values to a column, value 15'077 falls in the 76th, which is x = 76 behind a margin
    // of one column. Its level of 100 x 256 reaches 100 rows either way from row 135. The height
    // is passed because the default of 244 would end the search too early.
    EXPECT_THAT(Runs(picture, 76, kRed, 270), ElementsAre(Pair(35, 235)));
    EXPECT_THAT(Runs(picture, 77, kRed, 270), ElementsAre(Pair(134, 136)));
}

}  // namespace
}  // namespace lumox::player
