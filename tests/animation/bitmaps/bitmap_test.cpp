/*
 * Tests the conversion between bitmaps and DIBs, the drawing built on it, the helpers that work on
 * DIB pixels, and the gradient fills. Pictures are small enough to be written out, as letters for
 * colours or as grids of grey levels with the top row first. Flag supplies the common picture for
 * the conversions, and Gradient paints and checks one fill before the tests compare its levels.
 */
#include <gmock/gmock.h>

#include "animation/bitmaps/dib_bitmap.h"
#include "animation/bitmaps/dib_file.h"
#include "animation/bitmaps/dib_pixels.h"
#include "animation/bitmaps/gradient_fill.h"
#include "tests/animation/mapper/frames.h"
#include "tests/support/rgb_picture.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::ElementsAre;

// In the art o is white and # is black. The odd width leaves a 4-bit row with a half-used last
// byte, and the four reds give the run-length formats a run next to single pixels.
CBitmap Flag() {
    return CBitmap::FromArt({"RRRRG", "BoYY#"});
}

TEST(DibBitmapTest, BitmapSurvivesEveryFormat) {
    const TempFolder folder;
    const RgbPicture expected{{5, 2}, {kRed, kRed, kRed, kRed, kGreen, kBlue, kWhite, kYellow, kYellow, kBlack}};
    const std::pair<Compression, int> formats[] = {{Compression::None, 0},
                                                   {Compression::None, 4},
                                                   {Compression::None, 8},
                                                   {Compression::Rle4, 4},
                                                   {Compression::Rle8, 8}};
    for (const auto& [compression, depth] : formats) {
        SCOPED_TRACE(depth);
        const GlobalBlock dib = DibFromBitmap(Flag(), compression, depth);
        EXPECT_EQ(BitmapFromDib(dib.Handle()), Flag());
        // An assertion, since the next check reads the file back.
        ASSERT_TRUE(WriteDibFile(folder.Path("a.bmp"), dib.Handle()));
        EXPECT_TRUE(SamePicture(ImageByGm(folder.Path("a.bmp")), expected));
    }
    // With one bit a pixel becomes black or white: red, green and blue turn black, while yellow
    // joins white.
    EXPECT_EQ(BitmapFromDib(DibFromBitmap(Flag(), Compression::None, 1).Handle()),
              CBitmap::FromArt({"#####", "#ooo#"}));
    // Run-length coding for 8 bits does not go with a depth of 24, so no DIB comes back.
    EXPECT_FALSE(DibFromBitmap(Flag(), Compression::Rle8, 24));
    EXPECT_FALSE(BitmapFromDib(nullptr));
}

TEST(DibBitmapTest, DeepFormatsStoreTheirPixelsWhole) {
    // A bit count of 0 gives 32 bits. At 16 bits each channel keeps five: blue is 0x001F and white
    // 0x7FFF, stored low byte first.
    const struct {
        int bitCount;
        int storedBits;
        std::vector<uint8_t> lowerLeft;  // blue, then white
        uint8_t kept;                    // of each channel
    } cases[] = {{0, 32, {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, 0xFF},
                 {32, 32, {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, 0xFF},
                 {16, 16, {0x1F, 0, 0xFF, 0x7F}, 0xF8}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bitCount);
        const GlobalBlock dib = DibFromBitmap(Flag(), Compression::None, each.bitCount);
        ASSERT_TRUE(dib);
        const BITMAPINFOHEADER& header = DibView(dib).Header();
        EXPECT_EQ(header.biPlanes, 1);
        EXPECT_EQ(header.biBitCount, each.storedBits);
        EXPECT_EQ(header.biClrUsed, 0U);
        // Row 0 is the lowest row, the one that starts with blue and white.
        EXPECT_EQ(std::vector(DibView(dib).Row(0), DibView(dib).Row(0) + each.lowerLeft.size()), each.lowerLeft);

        CBitmap expected = Flag();
        for (int y = 0; y < 2; ++y) {
            // Drops the bits that the format cannot hold, so at 16 bits a channel of 0xFF is
            // expected back as 0xF8.
            for (COLORREF& pixel : expected.Row(y)) pixel &= RGB(each.kept, each.kept, each.kept);
        }
        EXPECT_EQ(BitmapFromDib(dib.Handle()), expected);
    }
}

TEST(DibBitmapTest, IndicesTakeTheirColorsFromThePalette) {
    // Blue and red are stored as the indices of their nearest entries, 1 and 0. Read through the
    // other palette, 1 is green and 0 is yellow, hence "GY".
    const COLORREF made[] = {RGB(250, 0, 0), RGB(0, 0, 250)};
    const COLORREF shown[] = {kYellow, kGreen};
    const GlobalBlock dib =
        DibFromBitmap(CBitmap::FromArt({"BR"}), Compression::None, 4, {made, ColorUsage::PaletteIndices});
    EXPECT_EQ(BitmapFromDib(dib.Handle(), {shown, ColorUsage::PaletteIndices}), CBitmap::FromArt({"GY"}));
}

TEST(DibBitmapTest, EmptyDibsHaveTheStandardColors) {
    EXPECT_THAT(CreateDibPalette(CreateEmptyDib(1, {9, 9})), ElementsAre(kBlack, kWhite));
    const std::vector<COLORREF> palette = CreateDibPalette(CreateEmptyDib(8, {9, 9}));
    ASSERT_EQ(palette.size(), 256);
    // The standard 256 colours begin with black and then dark red, and have pure blue at 12.
    EXPECT_EQ(palette[1], RGB(128, 0, 0));
    EXPECT_EQ(palette[12], kBlue);
    EXPECT_THAT(CreateDibPalette(CreateEmptyDib(24, {9, 9})), testing::IsEmpty());
}

TEST(DibBitmapTest, StretchEnlargesPartOfADibOrFillsWithoutOne) {
    CBitmap surface({5, 2});
    CDC dc(surface);
    // A negative size is a scale: -2 doubles the 2 by 1 part to 4 by 2. The part starts at the
    // lower left, so it is blue and white.
    EXPECT_TRUE(StretchDibBlt(dc, {0, 0}, {-2, -2}, DibFromBitmap(Flag()).Handle(), {0, 0}, {2, 1}));
    dc.SetBrush({kGreen});
    // With no DIB the brush fills the rectangle, here one pixel; the pixel beneath it keeps the
    // black that a new surface starts with.
    EXPECT_TRUE(StretchDibBlt(dc, {4, 0}, {1, 1}, nullptr));
    EXPECT_EQ(surface, CBitmap::FromArt({"BBooG", "BBoo#"}));
    EXPECT_TRUE(StretchDibBlt(dc, {0, 0}, {5, 2}, DibFromBitmap(Flag()).Handle()));
    EXPECT_EQ(surface, Flag());
}

TEST(DibBitmapTest, TransparentDrawingBlackensTheKeyInTheSource) {
    CBitmap source = CBitmap::FromArt({"RGB", "GRR"});
    CBitmap destination({3, 2}, kWhite);
    // Placed one column in, the source loses its last column at the right edge, and its green
    // pixels let the white through.
    DrawTransparentBitmap(source, destination, kGreen, {1, 0});
    EXPECT_EQ(destination, CBitmap::FromArt({"oRo", "ooR"}));
    // The source is changed as well, so a caller that needs its key colour afterwards must keep a
    // copy.
    EXPECT_EQ(source, CBitmap::FromArt({"R#B", "#RR"}));
}

TEST(DibPixelsTest, OutlineGrowsAPixelAPassButNotIntoTheBorder) {
    const GlobalBlock image = FrameOf({{0, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    // The first pass colours the pixel to the right of the 5 and the second the one after it. The
    // outermost rows and columns stay as they are, though some of them touch coloured pixels.
    SpreadColour(image, RGB(7, 7, 7), 2);
    EXPECT_EQ(LevelsOf(image), (Levels{{0, 0, 0, 0, 0, 0}, {0, 5, 7, 7, 0, 0}, {0, 0, 0, 0, 0, 0}}));

    // The two levels of 128 add up to 256, which a byte would hold as 0, so the centre must be
    // coloured without such a wrap.
    const GlobalBlock bright = FrameOf({{128, 0, 128}, {0, 0, 0}, {0, 0, 0}});
    SpreadColour(bright, RGB(7, 7, 7), 1);
    EXPECT_EQ(LevelsOf(bright)[1][1], 7);
}

TEST(DibPixelsTest, ConvertsTo555) {
    const GlobalBlock converted = AllocDib({1, 2}, 16);
    Convert24To555(FlatFrame({1, 2}, RGB(0xFF, 0x8F, 0x17)), converted);
    // 0xFF, 0x8F and 0x17 shifted right by three are 31, 17 and 2, which pack to 0x7E22 with the
    // low byte first.
    EXPECT_THAT(std::vector(DibView(converted).Row(1), DibView(converted).Row(1) + 2), ElementsAre(0x22, 0x7E));
}

TEST(DibPixelsTest, PasteIsClipped) {
    // The first origin leaves only the 2 inside: its column is the one not cut off at the left,
    // and the row below falls out. The other two miss the picture altogether.
    const GlobalBlock destination = AllocDib({3, 2});
    for (const Point origin : {Point{-1, 1}, Point{-9, 0}, Point{9, 0}})
        PasteDib24(FrameOf({{1, 2}, {3, 4}}), destination, origin);
    EXPECT_EQ(LevelsOf(destination), (Levels{{0, 0, 0}, {2, 0, 0}}));
}

// From 0 to 120, on a bitmap with a red border that must stay.
Levels Gradient(GradientStyle style, Size size) {
    // One pixel wider on each side than the gradient, so that painting outside the rectangle
    // shows.
    CBitmap bitmap({size.width + 2, size.height + 2}, kRed);
    const Rect rect = Rect::At({1, 1}, size);
    FillGradient(bitmap, kBlack, RGB(120, 120, 120), rect, style);
    Levels levels(size.height);
    for (int y = 0; y < size.height + 2; ++y) {
        for (int x = 0; x < size.width + 2; ++x) {
            const COLORREF pixel = bitmap.Row(y)[x];
            // Red marks what was not painted; the gradient's greys cannot equal it, so this checks
            // both for gaps and for spills.
            EXPECT_EQ(pixel != kRed, rect.Contains({x, y}));
            if (rect.Contains({x, y})) levels[y - 1].push_back(GetGValue(pixel));
        }
    }
    return levels;
}

TEST(GradientTest, EachStyleRunsItsWay) {
    using enum GradientStyle;
    EXPECT_EQ(Gradient(SecondColorOnly, {2, 1}), (Levels{{120, 120}}));
    // The step is the range over the extent, 120 / 3 = 40, so a one-way fill stops one step short
    // of the second colour.
    EXPECT_EQ(Gradient(FromTop, {1, 3}), (Levels{{0}, {40}, {80}}));
    EXPECT_EQ(Gradient(FromTopAndBottom, {1, 4}), (Levels{{0}, {60}, {60}, {0}}));
    // The first and last thirds are flat, and the change takes place in the two middle rows.
    EXPECT_EQ(Gradient(FromTopThird, {1, 6}), (Levels{{0}, {0}, {0}, {60}, {120}, {120}}));
    // The level follows x + y over the sum of both extents, so one pixel along either axis adds
    // 120 / 4 = 30.
    EXPECT_EQ(Gradient(Diagonal, {2, 2}), (Levels{{0, 30}, {30, 60}}));
    EXPECT_EQ(Gradient(FromTopLeft, {2, 2}), (Levels{{0, 60}, {60, 60}}));
    EXPECT_EQ(Gradient(FromTopRight, {2, 2}), (Levels{{60, 0}, {60, 60}}));
    EXPECT_EQ(Gradient(FromBottomLeft, {2, 2}), (Levels{{60, 60}, {0, 60}}));
    EXPECT_EQ(Gradient(FromBottomRight, {2, 2}), (Levels{{60, 60}, {60, 0}}));
    EXPECT_EQ(Gradient(FromLeft, {4, 1}), (Levels{{0, 30, 60, 90}}));
    EXPECT_EQ(Gradient(FromLeftAndRight, {5, 1}), (Levels{{0, 60, 120, 60, 0}}));

    const Levels rings = Gradient(FromCenter, {48, 36});
    EXPECT_NEAR(rings[18][24], 0, 8);
    // The centre is (24, 18) and a corner lies 30 away, since 24 and 18 are the legs of a right
    // triangle with that long side. Fifteen pixels out is half way, so 60.
    EXPECT_NEAR(rings[18][39], 60, 8);
}

TEST(GradientTest, OnePixelIsEnoughForEveryStyle) {
    // Half of an extent of 1 is 0 in whole numbers, which a style that divides by it has to
    // withstand. Gradient itself checks that the pixel is painted and the border kept.
    for (int style = 0; style <= 12; ++style) Gradient(static_cast<GradientStyle>(style), {1, 1});
}

}  // namespace
}  // namespace lumox::test
