/*
 * Reads frames and sound samples from generated movies in shuffled order and compares them with
 * ffmpeg's own decoding or with the source data. Some tests first patch or damage the file on
 * disk, to see how the reader copes without an index, with a shifted stream start or with a wiped
 * key frame. The last ones cover wave files cut short, and names or contents that ffmpeg could
 * take for something other than a plain movie.
 */
#include "platform/media/movie_file.h"

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/support/command.h"
#include "tests/support/media_files.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

class MovieFileTest : public testing::Test {
protected:
    // Overwrites the bytes that lie `offset` after the first `marker` in movie.avi.
    void Patch(std::string_view marker, size_t offset, std::string_view bytes) const {
        std::string file = m_folder.ReadText("movie.avi");
        // The replacement has the length of what it replaces, so chunk sizes and later offsets
        // stay valid. The marker must occur in the file.
        m_folder.Write("movie.avi", file.replace(file.find(marker) + offset, bytes.size(), bytes));
    }

    void ExpectFrames(const std::vector<int>& order, const std::vector<RgbPicture>& expected) const {
        auto movie = MovieFile::Open(m_path);
        ASSERT_TRUE(movie);
        for (const int frame : order) {
            const GlobalBlock dib = movie->ReadFrame(frame);
            ASSERT_TRUE(dib) << "frame " << frame;
            // Both pictures are cut to five bits a channel, so differences in the low bits do not
            // count.
            EXPECT_TRUE(SamePicture(CutTo555(PictureOf(dib)), CutTo555(expected.at(frame)))) << "frame " << frame;
        }
    }

    TempFolder m_folder;
    std::string m_path = m_folder.Path("movie.avi");
};

// Holds repeats, single steps, jumps ahead and jumps back. The highest number is 11, so a movie
// needs at least 12 frames.
const std::vector<int> kMixedOrder = {0, 1, 2, 2, 8, 9, 3, 11, 10, 0, 7, 6, 5, 11, 4};

TEST_F(MovieFileTest, FramesComeInAnyOrder) {
    // The B-frames of the last movie are stored in another order than they are shown, and key
    // frames lie up to 20 frames apart.
    for (const std::string_view video : {kVideo1Video, kRaw8Video, std::string_view("-c:v mpeg4 -g 20 -bf 2")}) {
        SCOPED_TRACE(video);
        MakeMovie(m_folder, "movie.avi", {.video = video});
        ExpectFrames(kMixedOrder, FramesByFfmpeg(m_path));
    }
}

TEST_F(MovieFileTest, WithoutAnIndexDecodingStartsFromTheFirstFrame) {
    MakeMovie(m_folder, "movie.avi", {.video = kVideo1Video});
    const auto expected = FramesByFfmpeg(m_path);
    // Renaming the index chunk hides it from the reader. The expected frames were decoded before
    // this, from the intact file.
    Patch("idx1", 0, "JUNK");
    ExpectFrames(kMixedOrder, expected);
}

TEST_F(MovieFileTest, FramesCountFromTheStartOfTheStream) {
    // Distance from the stream type to the start field in an AVI stream header. The bytes go into
    // its low end, giving starts of 7 and then 0x070707.
    constexpr size_t kStartField = 28;
    MakeMovie(m_folder, "movie.avi", {.video = kVideo1Video});
    const auto expected = FramesByFfmpeg(m_path);
    for (const std::string_view start : {"\x07", "\x07\x07\x07"}) {
        Patch("vids", kStartField, start);
        ExpectFrames(kMixedOrder, expected);
    }
}

TEST_F(MovieFileTest, ADroppedFrameShowsThePictureBeforeIt) {
    MakeMovie(
        m_folder, "movie.avi",
        {.frames = 6, .video = "-vf 'select=not(between(n\\,2\\,3))' -fps_mode vfr -c:v rawvideo -pix_fmt bgr24"});
    // Source frames 0, 1, 4 and 5 survive the filter, so numbers 2 and 3 of the movie must both
    // show kept[1].
    const auto kept = FramesByFfmpeg(m_path);
    ASSERT_EQ(kept.size(), 4U);
    // Frame 3 is asked for first, when no earlier picture has been decoded that could be repeated.
    ExpectFrames({3, 0, 1, 2, 3, 4, 5, 2}, {kept[0], kept[1], kept[1], kept[1], kept[2], kept[3]});
}

TEST_F(MovieFileTest, ReadingOnNeverGoesBackToTheKeyFrame) {
    MakeMovie(m_folder, "movie.avi", {.size = {320, 240}, .video = kVideo1Video});
    const auto expected = FramesByFfmpeg(m_path);
    auto movie = MovieFile::Open(m_path);
    ASSERT_TRUE(movie && movie->ReadFrame(1));

    // Wipes part of the key frame under the open file.
    const size_t keyFrame = m_folder.ReadText("movie.avi").find("movi") + 100;
    // The file keeps its length. A reader that decoded again from the key frame would now get a
    // damaged picture, so frame 2 comes out right only from the state that frame 1 left.
    OutputOf("dd if=/dev/zero of=" + m_path + " conv=notrunc bs=1 count=1000 seek=" + std::to_string(keyFrame));
    const GlobalBlock next = movie->ReadFrame(2);
    ASSERT_TRUE(next);
    EXPECT_TRUE(SamePicture(PictureOf(next), CutTo555(expected[2])));
}

TEST_F(MovieFileTest, SoundComesInAnyOrderBetweenFrames) {
    std::vector<uint8_t> sound(20000);
    // A period of 251 shares no factor with a power of two, so data misplaced by a block of such a
    // size shows.
    for (size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<uint8_t>(i % 251);
    const std::string wave = MakeWave(m_folder, "sound.wav", sound);
    MakeMovie(m_folder, "movie.avi", {.soundFile = wave});

    for (const bool hasIndex : {true, false}) {
        if (!hasIndex) Patch("idx1", 0, "JUNK");
        auto movie = MovieFile::Open(m_path);
        ASSERT_TRUE(movie);
        // The first three reads join up, the fourth ends exactly at sample 10,000, the last
        // sample, and the rest go back or jump.
        for (const size_t first : {0, 1500, 3000, 8500, 100, 7001, 7000}) {
            std::vector<uint8_t> buffer(3000);
            EXPECT_EQ(movie->ReadSamples(static_cast<int64_t>(first), 1500, buffer), 1500);
            EXPECT_TRUE(std::ranges::equal(buffer, std::span(sound).subspan(2 * first, 3000))) << first << hasIndex;
            // A frame read between two sound reads must not disturb the position of either stream.
            EXPECT_TRUE(movie->ReadFrame(static_cast<int64_t>(first / 1000)));
        }
    }
}

TEST_F(MovieFileTest, AWaveFileIsAsLongAsTheSamplesItHolds) {
    std::vector<uint8_t> sound(4000);
    const std::string path = MakeWave(m_folder, "a.wav", sound, {.channels = 2, .samplesPerSecond = 11025});
    // 4000 - 401 = 3599 bytes remain, at 4 bytes a stereo sample 899 whole ones, although the
    // header still promises 1000.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 401);
    const auto wave = MovieFile::Open(path);
    ASSERT_TRUE(wave && wave->Audio() && !wave->Video());
    const AVISTREAMINFO& info = wave->Audio()->info;
    EXPECT_EQ(info.dwLength, 899U);
    // Both conversions round down: 899 samples last 81.5 ms, and 81 ms hold 893.03 samples.
    EXPECT_EQ(SampleToTime(info, 899), 81);
    EXPECT_EQ(TimeToSample(info, 81), 893);
    // An empty header has a rate of zero, which must not end in a division by it.
    EXPECT_EQ(TimeToSample(AVISTREAMINFO{}, 81), 0);
}

TEST_F(MovieFileTest, NeitherNameNorContentsChooseAnotherProtocolOrFormat) {
    MakeMovie(m_folder, "movie.avi");
    EXPECT_FALSE(MovieFile::Open("concat:" + m_path));
    EXPECT_FALSE(MovieFile::Open(m_folder.Write("list.avi", "ffconcat version 1.0\nfile movie.avi\n")));

    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());
    // The relative name now reads like ffmpeg's pipe protocol, yet has to open as an ordinary
    // file.
    std::filesystem::rename("movie.avi", "pipe:0.avi");
    auto movie = MovieFile::Open("pipe:0.avi");
    EXPECT_TRUE(movie && movie->ReadFrame(3));
    // The working directory belongs to the whole process. The check above is not a fatal one, so
    // this line is reached even if it fails.
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace lumox::test
