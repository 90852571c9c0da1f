/*
 * Reads the file, stream and format headers of movies, wave files and FLIC animations into records
 * filled with rubbish beforehand. Read expects success and returns the record, while
 * FailsUntouched expects failure and a record that has not changed. Many comparisons go over all
 * the bytes of a record, so a field that the reader forgets to fill shows up even if no test names
 * it. Both helpers take the exported function as an argument and deduce the record type from it.
 */
#include <array>
#include <bit>

#include "tests/reader/reader_test.h"
#include "tests/support/flic_file.h"

namespace lumox::test {
namespace {

using HeadersTest = ReaderTest;

// A record full of rubbish, as a caller may hand it in.
template <class Record>
Record Dirty() {
    // The value is neither zero nor likely in a header, so bytes that were not written stand out.
    std::array<uint8_t, sizeof(Record)> bytes{};
    bytes.fill(0xA5);
    return std::bit_cast<Record>(bytes);
}

// Gives a record as an array, because these plain structures have no comparison of their own.
template <class Record>
auto BytesOf(const Record& record) {
    return std::bit_cast<std::array<uint8_t, sizeof(Record)>>(record);
}

template <class Record>
Record Read(int16_t (*entry)(const char*, Record*), const std::string& path) {
    auto record = Dirty<Record>();
    EXPECT_EQ(entry(path.c_str(), &record), 1);
    return record;
}

// Also checks that a failing call writes nothing, not even zeros. A second dirty record serves as
// the reference, since the filling is the same each time.
template <class Record>
bool FailsUntouched(int16_t (*entry)(const char*, Record*), const std::string& path) {
    auto record = Dirty<Record>();
    return entry(path.c_str(), &record) == 0 && BytesOf(record) == BytesOf(Dirty<Record>());
}

TEST_F(HeadersTest, DescribeAnAviFileAndItsStreams) {
    // Two channels of two bytes make 4 bytes per sample, so 8000 bytes are the 2000 samples
    // expected below.
    const std::string wave =
        MakeWave(m_folder, "a.wav", std::vector<uint8_t>(8000), {.channels = 2, .samplesPerSecond = 11025});
    const std::string path = MakeMovie(m_folder, "a.avi",
                                       {.size = {36, 20},
                                        .frames = 7,
                                        .framesPerSecond = 15,
                                        .video = "-c:v cinepak -metadata:s:v title=Take1",
                                        .soundFile = wave});

    const AVIFILEINFO file = Read(QRV_AVIMAINHEADER, path);
    EXPECT_THAT((std::array{file.dwStreams, file.dwWidth, file.dwHeight, file.dwScale, file.dwRate, file.dwLength}),
                testing::ElementsAre(2, 36, 20, 1, 15, 7));

    const AVISTREAMINFO video = Read(QRV_AVIVIDEOSTREAMINFO, path);
    EXPECT_THAT(
        (std::array{video.fccType, video.fccHandler, video.dwScale, video.dwRate, video.dwStart, video.dwLength}),
        testing::ElementsAre(0x73646976, FourCC("cvid"), 1, 15, 0, 7));
    EXPECT_EQ(video.rcFrame.right, 36);
    EXPECT_STREQ(video.szName, "Take1");

    const BITMAPINFOHEADER format = Read(QRV_AVIVIDEOSTREAMFORMAT, path);
    EXPECT_EQ((Size{format.biWidth, format.biHeight}), (Size{36, 20}));
    EXPECT_EQ(format.biBitCount, 24);
    EXPECT_EQ(format.biCompression, FourCC("cvid"));

    // The sound has to be described alike whether it comes from the movie or from the wave file.
    for (const std::string& withSound : {path, wave}) {
        const AVISTREAMINFO audio = Read(QRV_AVIAUDIOSTREAMINFO, withSound);
        // Rate and scale are compared as a quotient, because different pairs can express the same
        // 11025 samples per second.
        EXPECT_THAT((std::array{audio.fccType, audio.dwRate / audio.dwScale, audio.dwLength, audio.dwSampleSize}),
                    testing::ElementsAre(FourCC("auds"), 11025, 2000, 4));
        // The byte rate is 11025 x 4 = 44100.
        EXPECT_EQ(BytesOf(Read(QRV_AVIAUDIOSTREAMFORMAT, withSound)),
                  BytesOf(PCMWAVEFORMAT{1, 2, 11025, 44100, 4, 16}));
    }
}

TEST_F(HeadersTest, DescribeAFlicAnimationAsAMovie) {
    // The speed of an FLC is in milliseconds and that of an FLI in 1/70 of a second: 5 x 1000 / 70
    // gives 71 when rounded down. A speed of 0 is reported as 70 ms.
    const struct {
        const char* name;
        FlicFormat format;
        int speed;
        uint32_t delay;
    } cases[] = {
        {"a.flc", FlicFormat::Flc, 40, 40}, {"b.FLI", FlicFormat::Fli, 5, 71}, {"c.flic", FlicFormat::Flc, 0, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlicFile flic = SampleFlic({321, 6}, 3, c.format);
        flic.speed = c.speed;
        const std::string path = m_folder.Write(c.name, flic.Bytes());

        // The rate of 1000 over a scale in milliseconds gives frames per second. Fields not named
        // here have to be zero, as the bytes of the whole record are compared.
        EXPECT_EQ(
            BytesOf(Read(QRV_AVIMAINHEADER, path)),
            BytesOf(AVIFILEINFO{
                .dwStreams = 1, .dwWidth = 321, .dwHeight = 6, .dwScale = c.delay, .dwRate = 1000, .dwLength = 3}));
        EXPECT_EQ(BytesOf(Read(QRV_AVIVIDEOSTREAMINFO, path)),
                  BytesOf(AVISTREAMINFO{.fccType = FourCC("vids"), .dwScale = c.delay, .dwRate = 1000, .dwLength = 3}));
        // The image size counts padded rows: 321 one-byte pixels take 324 bytes, times 6 rows.
        EXPECT_EQ(BytesOf(Read(QRV_AVIVIDEOSTREAMFORMAT, path)),
                  BytesOf(BITMAPINFOHEADER{40, 321, 6, 1, 8, 0, 324 * 6, 0, 0, 256, 0}));
        EXPECT_TRUE(FailsUntouched(QRV_AVIAUDIOSTREAMINFO, path));
        EXPECT_TRUE(FailsUntouched(QRV_AVIAUDIOSTREAMFORMAT, path));
    }
}

TEST_F(HeadersTest, FailSilentlyWithoutTheFileOrTheStream) {
    const std::string silent = MakeMovie(m_folder, "silent.avi");
    EXPECT_TRUE(FailsUntouched(QRV_AVIAUDIOSTREAMINFO, silent));
    EXPECT_TRUE(FailsUntouched(QRV_AVIAUDIOSTREAMFORMAT, silent));
    // The reverse case: a wave file has sound but no video stream.
    EXPECT_TRUE(FailsUntouched(QRV_AVIVIDEOSTREAMINFO, MakeWave(m_folder, "a.wav", std::vector<uint8_t>(8))));

    const std::string avi = m_folder.ReadText("silent.avi");
    // In turn: no file, a folder, an empty file, a movie under a FLIC name, and a movie that ends
    // after 150 bytes.
    for (const std::string& path : {m_folder.Path("missing.avi"), m_folder.Path(), m_folder.Write("empty.flc", ""),
                                    m_folder.Write("avi.flc", avi), m_folder.Write("cut.avi", avi.substr(0, 150))}) {
        EXPECT_TRUE(FailsUntouched(QRV_AVIMAINHEADER, path)) << path;
        EXPECT_TRUE(FailsUntouched(QRV_AVIVIDEOSTREAMFORMAT, path)) << path;
    }
    // A good file with no record to fill is a failure as well.
    EXPECT_EQ(QRV_AVIMAINHEADER(silent.c_str(), nullptr), 0);
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumox::test
