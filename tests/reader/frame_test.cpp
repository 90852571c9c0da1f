/*
 * Compares single frames and sound samples from the reader with what ffmpeg or GraphicsMagick
 * makes of the same file. Each test generates its input, reads it through the exported functions
 * and checks the pixels or bytes, while ExpectPackedDib checks the layout of the returned bitmap.
 * Movies, FLIC animations and stills share one entry point, and the extension decides which reader
 * gets the file. Frame numbers outside the file therefore mean different things: an AVI gives its
 * last frame, a still ignores the number, and a FLIC refuses a negative one.
 */
#include <filesystem>

#include "platform/base/user_hooks.h"
#include "tests/reader/reader_test.h"
#include "tests/support/command.h"
#include "tests/support/flic_file.h"

namespace lumox::test {
namespace {

using FrameTest = ReaderTest;

// Checks that the block is one uncompressed bitmap with nothing behind it: header, colours and
// rows add up to its exact size.
void ExpectPackedDib(const GlobalBlock& block, int bitCount, uint32_t colors) {
    ASSERT_TRUE(block);
    const DibView dib = block;
    EXPECT_EQ(dib.BitCount(), bitCount);
    EXPECT_EQ(dib.Header().biClrUsed, colors);
    EXPECT_EQ(dib.Header().biCompression, 0U);
    EXPECT_EQ(dib.Header().biSizeImage, dib.Stride() * dib.Height());
    EXPECT_EQ(block.Bytes().size(), dib.ByteCount());
    // The bytes of a row that carry pixels, rounded up. For 33 pixels this is 99 of a 100-byte row
    // at 24 bits, 17 of 20 at 4 bits and 5 of 8 at 1 bit. The rest, up to the start of the next
    // row, must be zero; for the last row that is the end of the picture.
    const size_t lineBytes = (static_cast<size_t>(dib.Width()) * bitCount + 7) / 8;
    for (int y = 0; y < dib.Height(); ++y)
        EXPECT_THAT(std::vector(dib.Row(y) + lineBytes, dib.Row(y + 1)), testing::Each(0)) << "padding of row " << y;
}

TEST_F(FrameTest, EveryAviFrameIsWhatFfmpegDecodes) {
    // What the movie stores. Rgb555 frames are delivered at 24 bits but hold just five significant
    // bits per colour, so ffmpeg's picture is cut to the same precision before comparing.
    enum class Depth { Palette, Rgb555, Full };
    const struct {
        std::string_view video;
        Size size;
        Depth depth;
    } cases[] = {
        {kCinepakVideo, {36, 20}, Depth::Full},
        {kVideo1Video, {36, 20}, Depth::Rgb555},
        {kMotionJpegVideo, {64, 48}, Depth::Full},
        {"-c:v mjpeg -pix_fmt yuvj422p", {33, 21}, Depth::Full},
        {kRaw8Video, {33, 21}, Depth::Palette},
        {kRaw16Video, {33, 21}, Depth::Rgb555},
        {kRaw24Video, {33, 21}, Depth::Full},
        {"-c:v rawvideo -pix_fmt bgr24 -flipped_raw_rgb 1", {35, 21}, Depth::Full},
        {"-c:v rawvideo -pix_fmt bgra", {33, 21}, Depth::Full},
        {"-c:v rawvideo -pix_fmt gray", {36, 21}, Depth::Palette},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        const std::string path = MakeMovie(m_folder, "a.avi", {.size = c.size, .frames = 8, .video = c.video});
        const auto expected = FramesByFfmpeg(path);
        for (int frame = 0; frame < 8; ++frame)
            EXPECT_TRUE(SamePicture(Picture(path, frame),
                                    c.depth == Depth::Rgb555 ? CutTo555(expected.at(frame)) : expected.at(frame)))
                << "frame " << frame;
        // Everything without a palette comes back at 24 bits with no colours, and a palette always
        // has 256 entries.
        ExpectPackedDib(Frame(path, 0), c.depth == Depth::Palette ? 8 : 24, c.depth == Depth::Palette ? 256 : 0);
    }
}

TEST_F(FrameTest, AnAviFrameOutsideTheStreamIsTheLast) {
    const std::string path = MakeFlatMovie(m_folder, "a.avi", {kRed, kGreen, kBlue});
    // Index 2 is the last of three frames. Negative numbers lead to the last frame too, not to the
    // first.
    for (const int frame : {2, 3, INT32_MAX, -1, INT32_MIN}) EXPECT_EQ(Picture(path, frame).At(0, 0), kBlue) << frame;
}

TEST_F(FrameTest, EveryFlicFrameIsWhatFfmpegDecodes) {
    constexpr Size kSize{36, 10};
    const auto picture = [&](int frame) { return SampleFlicPicture(kSize, frame); };
    for (const FlicFormat format : {FlicFormat::Fli, FlicFormat::Flc}) {
        // Each frame uses a different kind of chunk. Frame 2 is a change to frame 1, which is a
        // change to frame 0, so reading it alone means working through those before it. Frame 3
        // changes colours and blanks the picture, and frame 4 is stored whole.
        const FlicFile flic{.format = format,
                            .size = kSize,
                            .frames = {{FlicColor256(SampleFlicPalette()), FlicByteRun(picture(0))},
                                       {FlicDeltaFlc(picture(0), picture(1))},
                                       {FlicDeltaFli(picture(1), picture(2))},
                                       {FlicColor64({kYellow, kCyan}), FlicBlack()},
                                       {FlicCopy(picture(4))}}};
        const std::string path = m_folder.Write(format == FlicFormat::Fli ? "a.fli" : "a.flc", flic.Bytes());
        const auto expected = FramesByFfmpeg(path);
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_TRUE(SamePicture(Picture(path, frame), expected.at(frame))) << path << ", frame " << frame;
        ExpectPackedDib(Frame(path, 0), 8, 256);
        // Unlike an AVI, a FLIC has no frame for a negative number.
        EXPECT_FALSE(Frame(path, -1));
    }
}

TEST_F(FrameTest, ReadingAFlicFrameLeavesTheKeyboardAlone) {
    const std::string path = m_folder.Write("a.flc", SampleFlic({8, 8}, 4).Bytes());
    testing::MockFunction<std::optional<int>()> poll;
    // The expectation has to be set before the hook is installed and the frame read. A single poll
    // fails the test.
    EXPECT_CALL(poll, Call).Times(0);
    const UserHooks before = SetUserHooks({.pollKeyDown = poll.AsStdFunction()});
    EXPECT_TRUE(Frame(path, 3));
    // The installed hook refers to the local mock, so the earlier hooks must be back before the
    // mock is destroyed. For the same reason the check above is one that does not leave the test
    // early.
    SetUserHooks(before);
}

TEST_F(FrameTest, AStillIsWhatGmReads) {
    // The bit count is that of the returned bitmap, and it depends on the format as well as on the
    // number of colours: nine colours give 4 bits from a BMP but 8 from a TGA. The upper-case name
    // checks that the case of the extension does not matter.
    const struct {
        const char* name;
        const char* options;
        int bitCount;
    } cases[] = {
        {"a.bmp", "", 24},
        {"a.bmp", "-colors 200 -compress rle", 8},
        {"a.bmp", "-colors 9", 4},
        {"a.bmp", "-monochrome", 1},
        {"a.dib", "", 24},
        {"a.gif", "", 8},
        {"a.gif", "-interlace line -colors 16", 4},
        {"a.JPG", "", 24},
        {"a.jpg", "-colorspace gray", 8},
        {"a.pcx", "", 24},
        {"a.pcx", "-colors 200", 8},
        {"a.dcx", "rose:", 24},
        {"a.tga", "", 24},
        {"a.tga", "-colors 9 -compress rle", 8},
        {"a.tif", "-compress lzw -endian msb", 24},
        {"a.tiff", "-colorspace cmyk", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ' ' << c.options);
        const std::string path = MakeStill(m_folder, c.name, {33, 21}, c.options);
        // A still has one picture, so asking for frame 5 must give the same as frame 0.
        EXPECT_TRUE(SamePicture(Picture(path, 5), ImageByGm(path)));
        // The palette is reported at its full size for the depth: a picture reduced to nine
        // colours at 4 bits still has 16.
        ExpectPackedDib(Frame(path, 0), c.bitCount, c.bitCount <= 8 ? 1U << c.bitCount : 0);
    }
}

TEST_F(FrameTest, A16BitStillWidensLikeA16BitMovie) {
    const std::string photo = MakeStill(m_folder, "photo.bmp", {33, 21});
    for (const std::string& path : {m_folder.Path("a.bmp"), m_folder.Path("a.tga")}) {
        // ffmpeg writes the 16-bit files and also decodes them for the comparison, so the loss
        // from the original photo plays no part.
        OutputOf("ffmpeg -v error -i " + photo + " -pix_fmt rgb555le " + path);
        EXPECT_TRUE(SamePicture(Picture(path, 0), CutTo555(FramesByFfmpeg(path).at(0)))) << path;
    }
}

TEST_F(FrameTest, TheLastExtensionDecidesTheKind) {
    // The folder is named like a still and the file has two dots, so a search for the first
    // extension in the path would pick the wrong reader.
    std::filesystem::create_directory(m_folder.Path("clips.bmp"));
    const std::string movie = MakeFlatMovie(m_folder, "clips.bmp/take.1.AVI", {kRed, kGreen});
    const SequenceInfo sequence{.fileCount = 1};
    // Passing a sequence must not turn a movie into a still: frame 1 is still the green one.
    EXPECT_EQ(Picture(movie, 1, &sequence).At(0, 0), kGreen);

    EXPECT_TRUE(Frame(MakeFlatStill(m_folder, "bitmap.dib", kRed), 0));
    EXPECT_TRUE(GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(m_folder.Path("bitmap.dib").c_str(), 0, nullptr)));
    // The first name has a dot in its folder only and so counts as having no extension. The last
    // one holds a still but is read as a movie, because the contents are not consulted.
    for (const char* name : {"clips.bmp/plain", "a.seq", "a.avi"})
        EXPECT_FALSE(Frame(MakeFlatStill(m_folder, name, kRed), 0)) << name;

    // Not a still by its extension, but good as a file of a sequence.
    const std::string pict = MakeStill(m_folder, "a1.pct");
    EXPECT_FALSE(Frame(pict, 0));
    EXPECT_TRUE(SamePicture(Picture(pict, 0, &sequence), ImageByGm(pict)));
}

TEST_F(FrameTest, SoundComesBackExactly) {
    std::vector<uint8_t> sound(24000);
    // A period of 251 does not divide evenly into powers of two, so a read that is off by 256
    // bytes, for example, gives different values.
    for (size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<uint8_t>(i % 251);

    for (const WaveRecipe recipe : {WaveRecipe{.bitsPerSample = 8}, WaveRecipe{.channels = 2}}) {
        // Bytes per sample over all channels: 1 for the first recipe and 4 for the second, which
        // makes 24000 or 6000 samples.
        const int size = recipe.channels * recipe.bitsPerSample / 8;
        const int length = static_cast<int>(sound.size()) / size;
        const std::string wave = MakeWave(m_folder, "a.wav", sound, recipe);
        for (const std::string& path : {wave, MakeMovie(m_folder, "a.avi", {.soundFile = wave})}) {
            // The count is limited by the buffer and by the end of the sound. With 4-byte samples
            // a 101-byte buffer takes 25 whole samples and its last byte stays unused; three
            // samples before the end, a request for 50 gives 3. Reads that yield nothing count as
            // failures.
            const struct {
                int first, count, bufferSize, expected;
            } cases[] = {{0, length, 24000, length},
                         {1023, 2100, 24000, 2100},
                         {5000, 900, 101, 101 / size},
                         {length - 3, 50, 24000, 3},
                         {length, 1, 24000, 0},
                         {-1, 5, 24000, 0},
                         {0, -5, 24000, 0},
                         {0, 5, -1, 0}};
            for (const auto& c : cases) {
                std::vector<uint8_t> buffer(sound.size(), 0xFF);
                std::vector<uint8_t> expected = buffer;
                // Bytes beyond the samples read must keep their 0xFF. The condition also keeps the
                // failing cases, which start at -1 or at the end, from indexing outside the sound.
                if (c.expected > 0) std::copy_n(&sound[size_t(c.first) * size], c.expected * size, expected.begin());
                EXPECT_EQ(QRV_AVIAUDIOREADFRAME(path.c_str(), c.first, buffer.data(), c.bufferSize, c.count),
                          c.expected > 0);
                EXPECT_TRUE(buffer == expected) << path << ", samples of " << size << " from " << c.first;
            }
        }
    }
    EXPECT_EQ(QRV_AVIAUDIOREADFRAME(MakeMovie(m_folder, "silent.avi").c_str(), 0, sound.data(), 100, 1), 0);
}

TEST_F(FrameTest, ASampleOfVariableSizeIsOnePacket) {
    const std::string path = m_folder.Path("a.avi");
    OutputOf("ffmpeg -v error -f lavfi -i sine=duration=1 -c:a aac " + path);
    const std::string expected = OutputOf("ffmpeg -v error -i " + path + " -map 0:a -c copy -frames:a 3 -f data -");
    std::string buffer(expected.size(), '\0');
    // Ten packets are requested, but the buffer has room for exactly the three that ffmpeg
    // extracted. The 1 means success and is not the number of packets.
    EXPECT_EQ(QRV_AVIAUDIOREADFRAME(path.c_str(), 0, buffer.data(), static_cast<int32_t>(buffer.size()), 10), 1);
    EXPECT_EQ(buffer, expected);
}

}  // namespace
}  // namespace lumox::test
