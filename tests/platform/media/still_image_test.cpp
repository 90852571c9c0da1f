/*
 * Loads still pictures in several formats, changes them and saves them, with GraphicsMagick
 * supplying most of the expected results. The WPG and WMF samples are assembled by hand, record by
 * record, so their pixels are known without another program. Further tests cover refused formats,
 * promotion to 24 bits, resizing with and without a palette, and copies that must not touch their
 * source.
 */
#include "platform/media/still_image.h"

#include <initializer_list>

#include <gmock/gmock.h>

#include "platform/base/byte_writer.h"
#include "tests/support/command.h"
#include "tests/support/media_files.h"
#include "tests/support/printers.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// Two lines of four pixels, run-length coded, under a palette of red and blue.
std::vector<uint8_t> SampleWpg() {
    ByteWriter file;
    const auto bytes = [&](std::initializer_list<uint8_t> list) { file.Bytes(list); };
    bytes({0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 0x16, 1, 0, 0, 0, 0, 0});
    bytes({0x0F, 6, 1, 0, 4, 0, 2, 0});                   // start
    // The record holds 10 bytes: first index 0, two entries, then red as index 0 and blue as index
    // 1.
    bytes({0x0E, 10, 0, 0, 2, 0, 255, 0, 0, 0, 0, 255});  // palette
    // The length 17 covers the 10 bytes here and the 7 of the coded lines below, so it changes
    // with them.
    bytes({0x0B, 17, 4, 0, 2, 0, 8, 0, 72, 0, 72, 0});    // bitmap: size, depth, resolution
    // 0x84 repeats the next byte four times, a red line; 4 announces four plain bytes, which give
    // blue, red, blue, blue.
    bytes({0x84, 0, 4, 1, 0, 1, 1});                      // its lines
    bytes({0x10, 0});                                     // end
    return std::move(file).Take();
}

// An inch square, red above and blue below.
std::vector<uint8_t> SampleWmf() {
    ByteWriter file;
    const auto words = [&](std::initializer_list<uint16_t> list) {
        for (const uint16_t word : list) file.U16(word);
    };
    // The box is 72 units wide at 72 units an inch. The last word is the XOR of the ten before it,
    // where two of the three 72s cancel out.
    words({0xCDD7, 0x9AC6, 0, 0, 0, 72, 72, 72, 0, 0, 0xCDD7 ^ 0x9AC6 ^ 72});  // placement
    // 58 is the length in words of everything from this header to the end record, 7 that of the
    // longest record, and 2 the number of objects. Keep them in step with the records below.
    words({1, 9, 0x300, 58, 0, 2, 7, 0, 0});                                   // header
    words({5, 0, 0x20B, 0, 0, 5, 0, 0x20C, 72, 72});                           // window origin and extent
    words({7, 0, 0x2FC, 0, 0xFF, 0, 0, 4, 0, 0x12D, 0});                       // a red brush, selected
    // Parameters are stored last to first: bottom 36, right 72, top 0, left 0.
    words({7, 0, 0x41B, 36, 72, 0, 0});                                        // a rectangle
    words({7, 0, 0x2FC, 0, 0, 0xFF, 0, 4, 0, 0x12D, 1});                       // a blue brush, selected
    words({7, 0, 0x41B, 72, 72, 36, 0});                                       // a rectangle
    words({3, 0, 0});                                                          // end
    return std::move(file).Take();
}

class StillImageTest : public testing::Test {
protected:
    TempFolder m_folder;
};

TEST_F(StillImageTest, LoadsPhotoCdAndPictLikeGm) {
    for (const char* name : {"photo.pcd", "photo.PCT"}) {
        const std::string path = MakeStill(m_folder, name, {33, 21});
        const auto image = StillImage::Load(path);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(SamePicture(PictureOf(image->Dib()), ImageByGm(path))) << name;
    }
}

TEST_F(StillImageTest, LoadsWpgAndWmf) {
    const auto wpg = StillImage::Load(m_folder.Write("a.wpg", SampleWpg()));
    ASSERT_TRUE(wpg);
    EXPECT_THAT(PictureOf(wpg->Dib()).pixels, ElementsAre(kRed, kRed, kRed, kRed, kBlue, kRed, kBlue, kBlue));

    const auto wmf = StillImage::Load(m_folder.Write("a.wmf", SampleWmf()));
    ASSERT_TRUE(wmf);
    const RgbPicture picture = PictureOf(wmf->Dib());
    ASSERT_EQ(picture.size, (Size{72, 72}));
    // Rows 18 and 54 are the middles of the two halves, clear of the border at 36.
    EXPECT_EQ(picture.At(36, 18), kRed);
    EXPECT_EQ(picture.At(36, 54), kBlue);
}

TEST_F(StillImageTest, NeitherNameNorContentsChooseAFormatOutsideTheList) {
    // Read as a name, this would be a picture that GraphicsMagick draws for itself.
    EXPECT_FALSE(StillImage::Load("rose:"));
    // Here the name and the contents agree, and the format is still refused.
    EXPECT_FALSE(StillImage::Load(MakeStill(m_folder, "a.eps")));
    for (const std::string format : {"png", "miff", "eps"}) {
        // Real pictures of refused formats are put under accepted suffixes; the loader must not go
        // by the contents instead.
        const std::string bytes = OutputOf("gm convert rose: " + format + ":-");
        for (const char* name : {"a.bmp", "a.tga", "a.pct", "a.wmf"})
            EXPECT_FALSE(StillImage::Load(m_folder.Write(name, bytes))) << format << " as " << name;
    }
    // GraphicsMagick could read a format prefix, a sequence number and a frame choice in this
    // name, but it has to be taken literally.
    EXPECT_TRUE(StillImage::Load(MakeFlatStill(m_folder, "png:a%d[3].bmp", kRed)));
}

TEST_F(StillImageTest, PromotingKeepsEveryColour) {
    for (const char* options : {"-monochrome", "-colors 16", "-colors 200"}) {
        auto image = StillImage::Load(MakeStill(m_folder, "a.bmp", {33, 21}, options));
        // The depth is checked before promoting, so the test cannot pass on a picture that had 24
        // bits from the start.
        ASSERT_TRUE(image && image->BitCount() <= 8 && image->PromoteTo24()) << options;
        EXPECT_EQ(image->Dib().Header().biClrUsed, 0U);
        // A row of 33 pixels takes 99 bytes, padded to 100. After the 40-byte header come the 21
        // rows at once, with no palette between.
        EXPECT_EQ(image->Dib().ByteCount(), 40U + 100 * 21);
        EXPECT_TRUE(SamePicture(PictureOf(image->Dib()), ImageByGm(m_folder.Path("a.bmp")))) << options;
    }
}

TEST_F(StillImageTest, ResizingKeepsAFlatColourExactly) {
    // Three different channel values, two of them near the ends of the range, reveal swapped
    // channels and rounding losses.
    constexpr COLORREF kColor = RGB(3, 254, 131);
    // The sizes include a single pixel, which has no neighbours to blend with, and strong
    // shrinking in one direction together with strong stretching in the other.
    for (const Size from : {Size{1, 1}, Size{33, 21}, Size{2000, 3}}) {
        for (const Size to : {Size{1, 2}, Size{7, 5}, Size{161, 120}, Size{3, 3000}}) {
            auto image = StillImage::Load(MakeFlatStill(m_folder, "a.bmp", kColor, from));
            ASSERT_TRUE(image && image->Resize(to)) << testing::PrintToString(std::pair(from, to));
            EXPECT_EQ(image->GetSize(), to);
            EXPECT_THAT(PictureOf(image->Dib()).pixels, Each(kColor));
        }
    }
}

TEST_F(StillImageTest, ResizingIsSmoothUnlessThereIsAPalette) {
    const auto resizedByGm = [&](const std::string& path, const std::string& options) {
        OutputOf("gm convert " + path + " " + options + " " + m_folder.Path("expected.ppm"));
        return ImageByGm(m_folder.Path("expected.ppm"));
    };
    const std::string photo = MakeStill(m_folder, "photo.bmp", {70, 46});
    auto image = StillImage::Load(photo);
    ASSERT_TRUE(image && image->Resize({35, 23}));
    // Up to 8 of difference is allowed here, since two implementations of the filter need not
    // round alike.
    EXPECT_TRUE(SamePicture(PictureOf(image->Dib()), resizedByGm(photo, "-filter triangle -resize 35x23!"), 8));

    for (const char* options : {"-colors 16", "-colors 200"}) {
        const std::string indexed = MakeStill(m_folder, "indexed.bmp", {11, 7}, options);
        image = StillImage::Load(indexed);
        // Three times the width and twice the height, so each source pixel becomes a whole 3 by 2
        // block. The comparison has no tolerance, as blended colours might not be in the palette.
        ASSERT_TRUE(image && image->Resize({33, 14}));
        EXPECT_LE(image->BitCount(), 8);
        EXPECT_TRUE(SamePicture(PictureOf(image->Dib()), resizedByGm(indexed, "-scale 33x14!"))) << options;
    }
}

TEST_F(StillImageTest, AnEqualOrImpossibleSizeLeavesThePictureAlone) {
    auto image = StillImage::Adopt(AllocDib({5, 4}));
    ASSERT_TRUE(image);
    // The address is compared at the end: neither the resize to the same size nor a refused one
    // may replace the pixel memory.
    const uint8_t* data = image->Dib().Data();
    EXPECT_TRUE(image->Resize({5, 4}));
    // The last size has sides that pass one by one and fails by its area.
    for (const Size size : {Size{0, 4}, Size{5, -1}, Size{40000, 1}, Size{30000, 30000}})
        EXPECT_FALSE(image->Resize(size));
    EXPECT_EQ(image->Dib().Data(), data);
}

TEST_F(StillImageTest, SavesAFlippedCopy) {
    const auto source = StillImage::Load(MakeStill(m_folder, "a.bmp", {33, 21}));
    ASSERT_TRUE(source);
    auto copy = StillImage::FromDib(source->Dib());
    ASSERT_TRUE(copy);
    copy->FlipVertical();
    ASSERT_TRUE(copy->Save(m_folder.Path("saved.bmp")));
    EXPECT_TRUE(SamePicture(ImageByGm(m_folder.Path("saved.bmp")),
                            ImageByGm(MakeStill(m_folder, "flipped.bmp", {33, 21}, "-flip"))));
    // Checked after the copy was flipped, which shows that the two do not share their pixels.
    EXPECT_TRUE(SamePicture(PictureOf(source->Dib()), ImageByGm(m_folder.Path("a.bmp"))));
    // The folder does not exist, and Save has to report that it failed.
    EXPECT_FALSE(copy->Save(m_folder.Path("missing/saved.bmp")));
}

}  // namespace
}  // namespace lumox::test
