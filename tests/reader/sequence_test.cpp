/*
 * Checks how numbered still images act as the frames of a clip: how the number in a file name is
 * found and advanced, which file a frame number leads to, and how two files are woven into one
 * interlaced frame. The name tests call the exported functions with caller-owned buffers. The
 * others write small image files to the fixture's folder, read a frame back as a block and compare
 * its pixels. Failed reads must give null, and the fixture checks at the end that no block is
 * left.
 */
#include <filesystem>

#include "tests/reader/reader_test.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SequenceTest = ReaderTest;

// The colours all differ, so the colour of a frame tells which file it came from: kColors[i] fills
// the i-th file.
const std::vector<COLORREF> kColors = {kRed, kGreen, kBlue, kYellow, kCyan, kMagenta};
// Output buffers start with this text, so finding it afterwards proves that the call wrote
// nothing.
const std::string kUntouched = "untouched";

// A name without a number still gives 1 and leaves the buffer alone; 0 is kept for what does not
// fit. Nineteen digits pass and twenty fail. With 122 letters, one digit and ".bmp" the name has
// 127 characters and passes, while 128 fail.
TEST(SequenceNamesTest, TheNumberStandsJustBeforeTheExtension) {
    const struct {
        std::string name;
        int result;
        std::string digits;
    } cases[] = {
        {"CLIP0009.BMP", 1, "0009"},
        {"a1b22.3.tga", 1, "3"},
        {"take.2/frame17", 1, "17"},
        {"take2.x/frame", 1, kUntouched},
        {"clip.007", 1, kUntouched},
        {"", 1, kUntouched},
        {std::string(19, '9') + ".bmp", 1, std::string(19, '9')},
        {std::string(20, '9') + ".bmp", 0, kUntouched},
        {std::string(122, 'a') + "1.bmp", 1, "1"},
        {std::string(123, 'a') + "1.bmp", 0, kUntouched},
    };
    for (const auto& c : cases) {
        char digits[kSequenceDigitsSize] = "untouched";
        EXPECT_EQ(GETPREFIXANDORDINAL(c.name.c_str(), digits), c.result) << c.name;
        EXPECT_EQ(digits, c.digits) << c.name;
    }
}

// With a leading zero the digit count is a minimum: 0009 becomes 0010, and 09 plus 100 grows to
// 109. Without one there is no padding, so 100 minus 91 gives 9. A result below zero, of twenty
// digits or in a name of 128 characters fails and leaves the buffer as it was.
TEST(SequenceNamesTest, OnlyLeadingZerosFixTheWidth) {
    const struct {
        std::string name;
        int16_t offset;
        std::string expected;
    } cases[] = {
        {"CLIP0009.BMP", 1, "CLIP0010.BMP"},
        {"CLIP9.BMP", 1, "CLIP10.BMP"},
        {"CLIP0999.BMP", 1, "CLIP1000.BMP"},
        {"CLIP09.BMP", 100, "CLIP109.BMP"},
        {"clip100.tga", -91, "clip9.tga"},
        {"clip0100.tga", -100, "clip0000.tga"},
        {"/a1/7", 2, "/a1/9"},
        {"20261226235959.jpg", 1, "20261226235960.jpg"},
        {"clip.bmp", 1, kUntouched},
        {"clip0100.tga", -101, kUntouched},
        {std::string(19, '9') + ".bmp", 1, kUntouched},
        {std::string(122, 'a') + "9.bmp", 1, kUntouched},
    };
    for (const auto& c : cases) {
        char result[kSequenceNameSize] = "untouched";
        EXPECT_EQ(GETFILENAMEINSEQUENCE(c.name.c_str(), c.offset, result), c.expected != kUntouched) << c.name;
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(SequenceTest, AFrameIsItsFileOrTheLast) {
    const std::string first = MakeFlatSequence(m_folder, "clip", kColors);
    const SequenceInfo sequence{.mode = SequenceMode{2}, .fileCount = 4};
    // The count of 4 wins over the six files on disk, so frame 4 holds file 3. Only the low 16
    // bits of the frame number count, which makes 0x10001 frame 1.
    for (const auto& [frame, file] : {std::pair{0, 0}, {2, 2}, {3, 3}, {4, 3}, {32767, 3}, {0x10001, 1}})
        EXPECT_EQ(Picture(first, frame, &sequence).At(0, 0), kColors[file]) << frame;
}

TEST_F(SequenceTest, APaletteFileComesBackAt24Bits) {
    const std::string path = MakeStill(m_folder, "clip1.gif", {33, 21});
    const GlobalBlock frame = GlobalBlock::Adopt(QRV_IMGSEQREAD(path.c_str(), 0, 0, 0, 1));
    // A row of 33 pixels takes 99 bytes, padded to 100, and the 40 bytes in front are the header
    // with no palette after it.
    ASSERT_EQ(frame.Bytes().size(), 40U + 100 * 21);
    EXPECT_TRUE(SamePicture(PictureOf(frame), ImageByGm(path)));
}

// Here the count is in frames, so 3 covers all six files. Frame 1 takes files 2 and 3, whose two
// rows each alternate to make four, and later frames hold the last pair.
TEST_F(SequenceTest, AnInterlacedFrameTakesTheNextTwoFiles) {
    const std::string first = MakeFlatSequence(m_folder, "clip", kColors, {1, 2});
    const SequenceInfo sequence{.mode = SequenceMode::InterlacedA, .fileCount = 3};
    EXPECT_THAT(Picture(first, 1, &sequence).pixels, ElementsAre(kBlue, kYellow, kBlue, kYellow));
    for (const int frame : {2, 3, 32767})
        EXPECT_THAT(Picture(first, frame, &sequence).pixels, ElementsAre(kCyan, kMagenta, kCyan, kMagenta));

    // Twice this count does not fit 16 bits.
    const SequenceInfo lengthy{.mode = SequenceMode::InterlacedB, .fileCount = 20000};
    EXPECT_THAT(Picture(first, 0, &lengthy).pixels, ElementsAre(kRed, kGreen, kRed, kGreen));
}

TEST_F(SequenceTest, EveryLineOfAnInterlacedFrameIsALineOfAFile) {
    const std::string first = MakeStill(m_folder, "field1.tga", {33, 5});
    const RgbPicture fields[] = {ImageByGm(first), ImageByGm(MakeStill(m_folder, "field2.tga", {33, 5}, "-negate"))};
    RgbPicture expected{{33, 10}};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 33; ++x) expected.pixels.push_back(fields[y % 2].At(x, y / 2));

    // Mode 9 has to weave the files just as 3 and 4 do.
    for (const int16_t mode : std::initializer_list<int16_t>{3, 4, 9}) {
        const GlobalBlock frame = GlobalBlock::Adopt(QRV_IMGSEQREAD(first.c_str(), 0, 25, mode, 2));
        ASSERT_TRUE(frame);
        EXPECT_TRUE(SamePicture(PictureOf(frame), expected)) << "mode " << mode;
    }
}

// The frame is 2 by 2: the width of the second file and twice its height, although the first file
// is 40 by 9.
TEST_F(SequenceTest, TheSecondFieldSetsTheSize) {
    const std::string first = MakeFlatStill(m_folder, "field1.bmp", kRed, {40, 9});
    MakeFlatStill(m_folder, "field2.bmp", kBlue, {2, 1});
    const SequenceInfo sequence{.mode = SequenceMode::InterlacedA, .fileCount = 1};
    EXPECT_THAT(Picture(first, 0, &sequence).pixels, ElementsAre(kRed, kRed, kBlue, kBlue));
}

// The last four cases are a frame before the first, an empty sequence, and interlaced sequences
// with fewer than the two files a frame needs.
TEST_F(SequenceTest, NoFileOutsideTheSequenceIsRead) {
    MakeFlatSequence(m_folder, "clip", kColors);
    std::filesystem::remove(m_folder.Path("clip0004.bmp"));
    MakeFlatStill(m_folder, "plain.bmp", kRed);
    const struct {
        const char* first;
        int16_t frame, mode, count;
    } cases[] = {
        {"plain.bmp", 0, 0, 1},     // no number
        {"clip0004.bmp", 1, 0, 3},  // the first file is missing
        {"clip0003.bmp", 1, 0, 3},  // the frame's file is
        {"clip0003.bmp", 0, 3, 4},  // its second field's is
        {"clip0003.bmp", -1, 0, 3}, {"clip0003.bmp", 0, 0, 0}, {"clip0002.bmp", 0, 3, 1}, {"clip0003.bmp", 0, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QRV_IMGSEQREAD(m_folder.Path(c.first).c_str(), c.frame, 0, c.mode, c.count), nullptr) << &c - cases;
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// Unlike a missing file, which fails silently, this failure must both give null and show a
// message.
TEST_F(SequenceTest, AShortageOfMemoryIsReported) {
    const std::string path = MakeStill(m_folder, "clip1.gif");
    InjectGlobalAllocFailure(1);  // the 24-bit frame
    EXPECT_EQ(QRV_IMGSEQREAD(path.c_str(), 0, 0, 0, 1), nullptr);
    EXPECT_THAT(TakeMessages(), ElementsAre("Out of Memory"));
}

}  // namespace
}  // namespace lumox::test
