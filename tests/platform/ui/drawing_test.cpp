/*
 * Checks drawing pixel by pixel against small pictures spelled out in letters. Drawn makes a light
 * grey bitmap, lets a lambda draw on it through a CDC and returns it, and Art spells the expected
 * result on the same grey, so a dot is an untouched pixel. The inverting test keeps its own
 * bitmap, because it draws on it twice.
 */
#include <gmock/gmock.h>

#include "platform/ui/dc.h"
#include "platform/ui/desktop.h"

namespace lumox::test {
namespace {

CBitmap Art(std::initializer_list<std::string_view> rows) {
    return CBitmap::FromArt(rows, kLightGrey);
}

template <class Draw>
CBitmap Drawn(Size size, const Draw& draw) {
    CBitmap bitmap(size, kLightGrey);
    CDC dc(bitmap);
    draw(dc);
    return bitmap;
}

TEST(DrawingTest, LinesOmitTheirEndAndShapesTheirRightAndBottomEdge) {
    EXPECT_EQ(Drawn({5, 3}, [](CDC& dc) { dc.Polyline({{0, 0}, {2, 2}, {4, 2}}); }), Art({"#....", ".#...", "..##."}));
    // The corners are given in reverse and still cover columns 0 to 3 and rows 0 to 2.
    EXPECT_EQ(Drawn({5, 4}, [](CDC& dc) { dc.Rectangle({4, 3, 0, 0}); }), Art({"####.", "#oo#.", "####.", "....."}));
    EXPECT_EQ(Drawn({5, 5},
                    [](CDC& dc) {
                        dc.Ellipse({0, 0, 5, 5});
                    }),
              Art({".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}));
    EXPECT_EQ(Drawn({5, 5},
                    [](CDC& dc) {
                        dc.Polygon({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
                    }),
              Art({"..#..", ".#o#.", "#ooo#", ".#o#.", "..#.."}));
}

TEST(DrawingTest, DrawingTwiceInAnInvertingModeRestoresThePicture) {
    for (const Pen pen : {Pen{kRed}, Pen{kRed, 3}, Pen{kBlack, 1, PenStyle::Dot}}) {
        const CBitmap before({40, 40}, RGB(10, 200, 30));
        CBitmap bitmap = before;
        CDC dc(bitmap);
        dc.SetPen(pen);
        // A pen channel of 0 inverts the pixel's, 200 to 55 and back to 200. One of 255 leaves it
        // alone.
        dc.SetROP2(RasterOp::NotXor);
        for (const bool restored : {false, true}) {
            // The width of this line, 4,294,967,295, does not fit in 32 signed bits. It crosses
            // the bitmap along its top row.
            dc.Line({INT32_MIN, -70'000}, {INT32_MAX, 70'000});
            dc.Ellipse({-5, 3, 30, 50});
            EXPECT_EQ(bitmap == before, restored);
        }
    }
}

TEST(DrawingTest, PatternFollowsItsOriginWithinTheClip) {
    const CBitmap pattern = Art({"RGB"});
    EXPECT_EQ(Drawn({6, 1},
                    [&](CDC& dc) {
                        dc.SetBrush({.pattern = &pattern});
                        // Column x takes pattern column (x - 2) mod 3, which must wrap below zero
                        // too: column 1 gets -1, that is 2, the B.
                        dc.SetBrushOrigin({2, 0});
                        dc.SetClip(Rect{1, 0, 5, 1});
                        dc.PatBlt({-9, -9, 9, 9});
                    }),
              Art({".BRGB."}));
}

TEST(DrawingTest, DibIsStretchedRightWayUpAtAnyDepth) {
    const GlobalBlock deep = AllocDib({2, 2});
    // Rows are stored from the bottom up, so Row(1) of two is the top one. Byte 2 of a pixel is
    // its red.
    DibView(deep).Row(1)[2] = 255;
    const GlobalBlock indexed = AllocDib({2, 2}, 8);
    DibView(indexed).Palette()[7].rgbRed = 255;
    DibView(indexed).Row(1)[0] = 7;
    for (const DibView dib : {DibView(deep), DibView(indexed)}) {
        EXPECT_EQ(Drawn({4, 2}, [&](CDC& dc) { dc.DrawDib({-1, 0, 3, 2}, dib); }), Art({"R##.", "###."}));
    }
}

TEST(DrawingTest, TextIsUnsmoothedAndBytesThatAreNotUtf8ShowAsLatin1) {
    UseOffscreenDisplay();
    const auto text = [](std::string_view bytes) {
        return Drawn(CDC::GetTextExtent(bytes), [&](CDC& dc) { dc.TextOut({}, bytes, {kRed, kWhite}); });
    };
    const CBitmap drawn = text("\u00E9");
    EXPECT_EQ(drawn, text("\xE9"));
    // A blank white bitmap would pass the colour check below.
    EXPECT_NE(drawn, CBitmap(drawn.GetSize(), kWhite));
    for (int y = 0; y < drawn.GetSize().height; ++y) {
        for (const COLORREF pixel : drawn.Row(y)) EXPECT_THAT(pixel, testing::AnyOf(kRed, kWhite));
    }
}

}  // namespace
}  // namespace lumox::test
