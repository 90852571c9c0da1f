/*
 * Plays movies, wave files and MIDI files on a clock that the tests move by hand. Time passes only
 * through Advance, which also polls the device, so positions and frame times can be checked to the
 * millisecond. A fixture starts without a sound device; tests that listen install a capture before
 * opening a file. Samples of the telltale sound carry their own position, which shows what was
 * played or skipped.
 */
#include "platform/media/playback/playback_device.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "tests/support/media_files.h"
#include "tests/support/rgb_picture.h"
#include "tests/support/sound_capture.h"

namespace lumox::test {
namespace {

using namespace std::chrono_literals;

class PlaybackDeviceTest : public testing::Test {
protected:
    PlaybackDeviceTest() { RemoveSoundDevice(); }

    // However long the time, there is a single poll after it, so a large step acts like a stall of
    // the program.
    PlaybackMode Advance(Milliseconds time) {
        m_clock.Advance(time);
        return m_device.Poll();
    }

    TempFolder m_folder;
    ManualClock m_clock;
    std::optional<SoundCapture> m_capture;
    // Declared last and so destroyed first, while the clock and the capture still exist.
    PlaybackDevice m_device;
};

TEST_F(PlaybackDeviceTest, WithoutASoundDeviceAMovieStillPlaysEveryFrameInTime) {
    const std::string path = MakeMovie(m_folder, "a.avi",
                                       {.frames = 30,
                                        .framesPerSecond = 30,
                                        .video = kVideo1Video,
                                        .soundFile = MakeWave(m_folder, "a.wav", TelltaleSound(8000))});
    const std::vector<RgbPicture> frames = FramesByFfmpeg(path);
    ASSERT_TRUE(m_device.Open(path));
    EXPECT_EQ(m_device.Length(), 1s);

    m_device.Play();
    Milliseconds elapsed{};
    int64_t shown = -1;
    while (m_device.IsPlaying()) {
        // The frame due is the elapsed time rounded down to whole frames.
        ASSERT_EQ(m_device.VisibleFrame(), elapsed.count() * 30 / 1000);
        if (m_device.VisibleFrame() != shown) {
            // The first millisecond at which a frame is due, rounded up: frame 1 is due at 33.3 ms
            // and so appears at 34. Counting up by one also catches a skipped frame.
            EXPECT_EQ(elapsed.count(), (++shown * 1000 + 29) / 30) << "a frame came late";
            EXPECT_TRUE(SamePicture(CutTo555(PictureOf(m_device.Picture())), CutTo555(frames.at(shown))));
        }
        // The device picks the step itself. It is read before the clock moves, so the same value
        // is added and waited.
        elapsed += m_device.PollInterval();
        Advance(m_device.PollInterval());
    }
    EXPECT_EQ(elapsed, 1s);
    EXPECT_EQ(m_device.Poll(), PlaybackMode::Stopped);
    // The last picture stays visible after the end.
    EXPECT_EQ(m_device.VisibleFrame(), 29);
}

TEST_F(PlaybackDeviceTest, ALimitSurvivesAPlainPlayAndASeekButNotItsOwnEnd) {
    ASSERT_TRUE(m_device.Open(MakeMovie(m_folder, "a.avi")));
    m_device.PlayRange(200ms, 700ms);
    m_device.Play();
    m_device.Seek(400ms);
    // 400 + 299 = 699 ms, one short of the limit. The next step goes to 749, but the position must
    // stay at 700.
    EXPECT_EQ(Advance(299ms), PlaybackMode::Playing);
    EXPECT_EQ(Advance(50ms), PlaybackMode::Stopped);
    EXPECT_EQ(m_device.Position(), 700ms);

    // Reaching the limit used it up, so this playback passes 700 ms.
    m_device.Play();
    EXPECT_EQ(Advance(100ms), PlaybackMode::Playing);
    m_device.Pause();
    EXPECT_EQ(Advance(1s), PlaybackMode::Paused);
    EXPECT_EQ(m_device.Position(), 800ms);
}

TEST_F(PlaybackDeviceTest, AFailedOpenLeavesADeviceThatIgnoresItsCommands) {
    ASSERT_TRUE(m_device.Open(MakeMovie(m_folder, "a.avi")));
    // The file breaks off after its first four bytes. The movie opened before is gone as well, so
    // the commands below find nothing to act on.
    EXPECT_FALSE(m_device.Open(m_folder.Write("a.mid", "MThd")));
    m_device.PlayRange(0ms, 500ms);
    m_device.Step(1);
    m_device.Seek(100ms);
    EXPECT_EQ(Advance(100ms), PlaybackMode::NotReady);
    EXPECT_EQ(m_device.Position(), 0ms);
    EXPECT_FALSE(m_device.Picture());
}

TEST_F(PlaybackDeviceTest, TheSamplesPlayedAreTheFiles) {
    // 8003 is not a multiple of the 1600 samples that pass in a 200 ms step, so a lost remainder
    // at the end would show.
    const std::vector<int16_t> sound = TelltaleSound(8003);
    m_capture.emplace();
    ASSERT_TRUE(m_device.Open(MakeWave(m_folder, "a.wav", sound)));
    m_device.Play();
    std::vector<int16_t> heard;
    do {
        std::ranges::copy(m_capture->Listen(), std::back_inserter(heard));
    } while (Advance(200ms) == PlaybackMode::Playing);
    EXPECT_EQ(heard, sound);

    m_device.PlayRange(500ms, 600ms);
    // At 8000 samples a second, 500 to 600 ms are samples 4000 up to, not including, 4800. They
    // are handed over without the clock moving.
    EXPECT_EQ(m_capture->Listen(), std::vector(&sound[4000], &sound[4800]));
}

TEST_F(PlaybackDeviceTest, SoundCatchesUpWithThePicturesAfterAStall) {
    const std::string sound = MakeWave(m_folder, "a.wav", TelltaleSound(24'000));
    m_capture.emplace();
    ASSERT_TRUE(m_device.Open(MakeMovie(m_folder, "a.avi", {.frames = 30, .soundFile = sound})));
    m_device.Play();
    EXPECT_EQ(m_capture->Listen().at(0), 1);
    Advance(2s);
    EXPECT_EQ(m_device.VisibleFrame(), 20);
    // Two seconds are 16,000 samples, and the sample at index n holds n + 1. The sound missed
    // during the stall is skipped, not played late.
    EXPECT_EQ(m_capture->Listen().at(0), 16'001);
}

TEST_F(PlaybackDeviceTest, AMidiNoteSoundsFromItsTimeOn) {
    m_capture.emplace();
    ASSERT_TRUE(m_device.Open(m_folder.Write("a.MID", OneNoteMidiFile())));
    EXPECT_EQ(m_device.Length(), 1s);
    // The synthesizer dithers, so even its silence is not empty.
    const auto loudest = [&](Milliseconds from, Milliseconds to) {
        m_device.PlayRange(from, to);
        const std::vector<int16_t> heard = m_capture->Listen();
        // The maximum of an empty range is undefined, hence the test for it.
        return heard.empty() ? 0 : std::ranges::max(heard);
    };
    EXPECT_LT(loudest(300ms, 500ms), 10);
    // The ranges share 400 to 500 ms, which was quiet in the first, so the note must come from
    // after 500 ms.
    EXPECT_GT(loudest(400ms, 600ms), 1000);
}

}  // namespace
}  // namespace lumox::test
