// The decoded sound of movies and wave files, against what ffmpeg makes of the same file.

#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/media/movie_file.h"
#include "tests/support/command.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {
namespace {

constexpr int kRate = 22'050;

// Lets ffmpeg decode to raw 16-bit samples on its standard output. The bytes are copied as they
// are, which takes a little-endian machine; stereo values stay interleaved.
std::vector<int16_t> SoundByFfmpeg(const std::string& path, int channels) {
    const std::string bytes =
        OutputOf("ffmpeg -v error -i " + path + " -ac " + std::to_string(channels) + " -f s16le -");
    std::vector<int16_t> values(bytes.size() / sizeof(int16_t));
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

TEST(DecodedSoundTest, GoesOnExactlyFromAnySampleAndEndsInSilence) {
    const struct {
        const char* name;
        const char* options;
        int channels;
    } cases[] = {
        {"mono8.wav", "-c:a pcm_u8", 1},
        {"stereo16.wav", "-ac 2 -c:a pcm_s16le", 2},
        {"alaw.wav", "-c:a pcm_alaw", 1},
        {"pcm.avi", "-f lavfi -i testsrc=s=32x32:d=2 -ac 2 -c:a pcm_s16le", 2},
        {"adpcm.avi", "-f lavfi -i testsrc=s=32x32:d=2 -c:a adpcm_ima_wav", 1},
    };
    const TempFolder folder;
    for (const auto& [name, options, channels] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder.Path(name);
        OutputOf("ffmpeg -v error -f lavfi -i anoisesrc=d=2:seed=1:r=22050 " + std::string(options) + " " + path);
        std::vector<int16_t> expected = SoundByFfmpeg(path, channels);
        // The sources last two seconds. Zeros fill the expected sound up to four, so reads beyond
        // the end are compared with silence.
        expected.resize(size_t{4} * kRate * channels);

        // The movie is a temporary that is gone after this statement, so the sound has to work
        // without it.
        const auto sound = MovieFile::Open(path).value().OpenSound();
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->Format().samplesPerSecond, kRate);
        ASSERT_EQ(sound->Format().channels, channels);
        // Positions count samples per channel. The one 100 before the two-second mark runs from
        // sound into silence, and the one at three seconds lies wholly past the end.
        for (const ptrdiff_t first : {0, 30'001, 777, 2 * kRate - 100, 3 * kRate, 0}) {
            // Filled with -1, so a value that Read leaves untouched is not mistaken for silence.
            std::vector<int16_t> values(size_t{5000} * channels, -1);
            sound->Seek(first);
            // Two reads of unequal length follow one seek; the second must go on where the first
            // stopped. 1234 is even, so it does not split a stereo pair.
            sound->Read(std::span(values).first(1234));
            sound->Read(std::span(values).subspan(1234));
            EXPECT_TRUE(std::equal(values.begin(), values.end(), expected.begin() + first * channels)) << first;
        }
    }
}

}  // namespace
}  // namespace lumox::test
