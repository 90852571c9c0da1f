/*
 * Tests reading and writing of DIB files, both against the gm program and byte by byte. Parse and
 * SmallFile work in memory, so a test can shorten or alter a well-formed file and see whether it
 * is refused. Further tests cover writes that fail, which must leave the old file as it was, and
 * run-length data that leads outside the picture.
 */
#include "animation/bitmaps/dib_file.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "animation/bitmaps/dib_rle.h"
#include "tests/support/command.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/media_files.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

using namespace anim;
using Bytes = std::vector<uint8_t>;

GlobalBlock Parse(std::span<const uint8_t> bytes) {
    ByteReader file(bytes);
    return ReadDibFile(file);
}

// Each row of three 24-bit pixels is 9 bytes padded to 12, so the file has 14 + 40 + 24 = 78. The
// check is an EXPECT because ASSERT cannot be used in a function that returns a value.
Bytes SmallFile() {
    ByteWriter file;
    EXPECT_TRUE(WriteDibFile(file, AllocDib({3, 2}).Handle()));
    return std::move(file).Take();
}

TEST(DibFileTest, ReadsWhatGmWritesAndWritesWhatGmReads) {
    const TempFolder folder;
    const std::string photo = MakeStill(folder, "photo.png", {37, 21});
    const std::string path = folder.Path("in.bmp");
    // The recipes vary the header, the depth and the compression. The width of 37 needs row
    // padding at each of these depths.
    for (const char* recipe : {"BMP:", "BMP2:", "-colors 200 BMP2:", "-colors 200 -compress None BMP3:",
                               "-colors 200 -compress RLE BMP3:", "-colors 16 BMP3:", "-monochrome BMP3:"}) {
        SCOPED_TRACE(recipe);
        OutputOf("gm convert " + photo + " " + recipe + path);
        const GlobalBlock dib = ReadDibFile(path);
        ASSERT_TRUE(dib);
        // Expanded first, since the file may have a palette or run-length data.
        EXPECT_TRUE(SamePicture(PictureOf(ExpandDib(dib)), ImageByGm(path)));
        ASSERT_TRUE(WriteDibFile(folder.Path("out.bmp"), dib.Handle()));
        EXPECT_TRUE(SamePicture(ImageByGm(folder.Path("out.bmp")), ImageByGm(path)));
    }
}

TEST(DibFileTest, FileHeaderIsWrittenButNotNeeded) {
    const Bytes file = SmallFile();
    ASSERT_EQ(file.size(), 78);
    // After the letters come the file size, 78, four zero bytes, and the pixel offset, 14 + 40 =
    // 54, each number with its low byte first.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), (Bytes{'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));

    Bytes bare(file.begin() + 14, file.end());
    // Without the file header, byte 40 is the first after the info header: the blue of the lower
    // left pixel.
    bare[40] = 255;
    const GlobalBlock dib = Parse(bare);
    ASSERT_TRUE(dib);
    EXPECT_EQ(DibView(dib).Pixel(0, 0), kBlue);
}

TEST(DibFileTest, PixelsAreTakenFromTheirOffset) {
    Bytes file = SmallFile();
    // The offset is raised by the two bytes inserted below, so the blue at 56 is found only if the
    // offset is followed.
    file[10] = 56;
    file.insert(file.begin() + 54, {1, 2});
    file[56] = 255;
    EXPECT_EQ(DibView(Parse(file)).Pixel(0, 0), kBlue);
}

TEST(DibFileTest, RefusesWhatTheFileDoesNotHold) {
    const Bytes good = SmallFile();
    // Covers each length short of the whole, from an empty file to one with a single byte missing.
    for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(Parse({good.data(), length})) << length;

    // Each entry is a byte's position and its new value. An offset of 55 puts the end of the
    // pixels one byte past the file; a width of 5 needs 2 rows of 16 bytes where 24 are left. The
    // last entry makes the colour count at least 0x40000000, which times four bytes wraps to a
    // small number in 32 bits.
    const std::pair<size_t, uint8_t> damage[] = {
        {10, 55}, {13, 0xFF},                       // pixel offset
        {14, 39}, {17, 0xFF},                       // header size
        {18, 0},  {18, 5},    {22, 3}, {25, 0xFF},  // width and height
        {28, 7},  {30, 1},                          // depth and compression
        {46, 7},  {49, 0x40},                       // colour count
    };
    for (const auto& [offset, value] : damage) {
        Bytes file = good;
        file[offset] = value;
        EXPECT_FALSE(Parse(file)) << offset;
    }
}

TEST(DibFileTest, FailedWriteIsReported) {
    const TempFolder folder;
    EXPECT_FALSE(WriteDibFile(folder.Path("missing/a.bmp"), AllocDib({3, 2}).Handle()));
    // A null handle has to be refused before the old file is touched.
    EXPECT_FALSE(WriteDibFile(folder.Write("a.bmp", "old"), nullptr));
    EXPECT_EQ(folder.ReadText("a.bmp"), "old");
}

TEST(DibFileTest, WriteCutShortKeepsTheOldFileAndLeavesNothingElse) {
    const TempFolder folder;
    const std::string path = folder.Write("a.bmp", "old");
    const bool written = [&] {
        // The limit lets the 14 bytes of the file header through and stops what follows. It ends
        // with the lambda, so the checks below run without it.
        const FileSizeLimit headerOnly(14);
        return WriteDibFile(path, AllocDib({3, 2}).Handle());
    }();

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.ReadText("a.bmp"), "old");
    // One entry, the old file, means that no partial file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(DibFileTest, RunsStayInsideThePicture) {
    const GlobalBlock header = AllocDib({4, 2}, 4);
    // Three pixels as they are, a run that overshoots, a new row, a skip of two, and one more pixel.
    const Bytes code{0, 3, 0x12, 0x30, 9, 0x44, 0, 0, 0, 2, 2, 0, 1, 0x50, 0, 2, 0, 9, 4, 0xFF};
    DibView(header).Header().biCompression = static_cast<uint32_t>(Compression::Rle4);
    DibView(header).Header().biSizeImage = static_cast<uint32_t>(code.size());
    const GlobalBlock plain = ExpandDib(JoinDib({header.Data(), DibView(header).Bits()}, code));
    // The run of nine 4s has room for one, which completes 0x12 0x34. In the next row the skip
    // leaves two pixels at 0 before the 5. The last jump goes nine rows up, beyond the picture, so
    // the run after it is dropped.
    EXPECT_EQ(Bytes(DibView(plain).Row(0), DibView(plain).Row(2)), (Bytes{0x12, 0x34, 0, 0, 0, 0x50, 0, 0}));
}

}  // namespace
}  // namespace lumox::test
