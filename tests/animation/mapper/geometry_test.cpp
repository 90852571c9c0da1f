/*
 * Tests integer geometry first, meaning where segments meet, how an edge is turned level and how a
 * quad is cut into bands, and then the steps that turn and paste frames. Points are compared
 * exactly, so their rounding is fixed here too. Most drawing cases give each source pixel its own
 * level, so a result shows where its pixels came from.
 */
#include <gmock/gmock.h>

#include "animation/mapper/cel_paste.h"
#include "animation/mapper/frame_rotation.h"
#include "tests/animation/mapper/frames.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::ElementsAre;

TEST(MapperGeometryTest, SegmentsCrossTouchOrRunTogether) {
    static constexpr Point kUntouched{-7, -7};
    const struct {
        Quad ends;
        Intersection expected;
        Point where = kUntouched;
    } cases[] = {
        {{{{0, 0}, {10, 10}, {0, 10}, {10, 0}}}, Intersection::Crossing, {5, 5}},
        {{{{0, 0}, {10, 2}, {8, -5}, {8, 5}}}, Intersection::Crossing, {8, 2}},
        {{{{0, 0}, {4, 0}, {4, 0}, {9, 9}}}, Intersection::Crossing, {4, 0}},
        {{{{-32000, -32000}, {32000, 32000}, {-32000, 32000}, {32000, -30000}}}, Intersection::Crossing, {508, 508}},
        {{{{0, 0}, {6, 6}, {3, 3}, {9, 9}}}, Intersection::Collinear},
        {{{{0, 0}, {2, 2}, {3, 3}, {9, 9}}}, Intersection::None},
        {{{{0, 0}, {10, 10}, {10, 0}, {6, 4}}}, Intersection::None},
    };
    // The second case meets x = 8 at y = 8 * 2 / 10 = 1.6 and expects 2, so the point is rounded.
    // In the fourth, products of differences reach 64000 * 62000, past a signed 32-bit integer.
    for (const auto& [ends, expected, where] : cases) {
        Point found = kUntouched;
        EXPECT_EQ(IntersectSegments(ends[0], ends[1], ends[2], ends[3], found), expected);
        // Without a single crossing point, the caller's value must survive.
        EXPECT_EQ(found, where);
    }
}

TEST(MapperGeometryTest, AligningAnEdgeReturnsTheAngleBack) {
    const std::pair<Point, double> edges[] = {{{0, 50}, 90},      {{-50, 0}, 180},     {{0, -50}, 270},
                                              {{40, 30}, 36.87},  {{-40, 30}, 143.13}, {{-40, -30}, 216.87},
                                              {{40, -30}, 323.13}};
    for (const auto& [edge, degrees] : edges) {
        const Point a{7, 9};
        Point b = a + edge;
        // A quarter turn ahead of the edge, so c must land at 9 + 50 = 59 once the edge, 50 long
        // in every case, is level.
        Point c = a + Point{-edge.y, edge.x};
        Point d = a;
        EXPECT_NEAR(AlignQuadEdge(a, b, c, d, 0), degrees, 0.01);
        EXPECT_THAT((Quad{a, b, c, d}), ElementsAre(a, Point{57, 9}, Point{7, 59}, a));
    }
}

TEST(MapperGeometryTest, BandsAreCutAtEveryCorner) {
    const BandChains rows = SplitQuadIntoBands(ScanLines::Rows, {{{10, 0}, {30, 10}, {20, 40}, {0, 20}}});
    // At y = 10 the edge from (10, 0) to (0, 20) is exactly at x = 5, yet 6 is expected, and below
    // it 28 stands for 26.67.
    EXPECT_THAT(rows.left, ElementsAre(Point{10, 0}, Point{6, 10}, Point{0, 20}, Point{20, 40}));
    EXPECT_THAT(rows.right, ElementsAre(Point{10, 0}, Point{30, 10}, Point{28, 20}, Point{20, 40}));

    // With only two distinct x values, the last cut is repeated to keep four points a chain.
    const BandChains columns = SplitQuadIntoBands(ScanLines::Columns, CornersOf({8, 5}));
    EXPECT_THAT(columns.left, ElementsAre(Point{0, 5}, Point{8, 5}, Point{8, 5}, Point{8, 5}));
    EXPECT_THAT(columns.right, ElementsAre(Point{0, 0}, Point{8, 0}, Point{8, 0}, Point{8, 0}));
}

TEST(FrameRotationTest, LeavesTheLastRowAndColumn) {
    const GlobalBlock source = FrameOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const GlobalBlock turned = AllocDib({3, 3});
    ASSERT_TRUE(RotateFrame(0, {1, 1}, source, turned));
    EXPECT_EQ(LevelsOf(turned), (Levels{{1, 2, 0}, {4, 5, 0}, {0, 0, 0}}));
    // Pixel (0, 0) now shows 7 from the last source row, so the limit applies to the destination.
    ASSERT_TRUE(RotateFrame(90, {1, 1}, source, turned));
    EXPECT_EQ(LevelsOf(turned), (Levels{{7, 4, 0}, {8, 5, 0}, {0, 0, 0}}));
}

TEST(CelPasteTest, KeepsTheMiddleInPlaceWhenClipped) {
    const GlobalBlock cel = FrameOf({{1, 2, 3}, {4, 5, 6}});
    const GlobalBlock frame = AllocDib({3, 2});
    for (const Point outside : {Point{-2, 0}, Point{4, 0}, Point{0, -1}, Point{0, 3}})
        PasteCelWithKeyColor(cel, frame, outside, kWhite, 0);
    // The cel's middle is (3 / 2, 2 / 2) = (1, 1), whose level 5 lands on (0, 0).
    PasteCelWithKeyColor(cel, frame, {0, 0}, kWhite, 0);
    EXPECT_EQ(LevelsOf(frame), (Levels{{5, 6, 0}, {0, 0, 0}}));
}

TEST(CelPasteTest, LeavesOutWhatIsNearTheKeyInEveryChannel) {
    const COLORREF colors[] = {RGB(100, 50, 200), RGB(115, 35, 215), RGB(116, 50, 200), RGB(100, 50, 184)};
    const GlobalBlock frame = AllocDib({4, 1});
    // A difference of exactly 15 in all channels is still left out, while 16 in a single channel
    // is enough to be pasted.
    PasteCelWithKeyColor(MakeFrame({4, 1}, [&](int x, int) { return colors[x]; }), frame, {2, 0}, colors[0], 15);
    const DibView view(frame);
    EXPECT_THAT((std::array{view.Pixel(0, 0), view.Pixel(1, 0), view.Pixel(2, 0), view.Pixel(3, 0)}),
                ElementsAre(kBlack, kBlack, colors[2], colors[3]));
}

}  // namespace
}  // namespace lumox::test
