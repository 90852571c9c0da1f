/*
 * Runs the _QUADRILATER entry point on small images and checks the result code, the pixels and the
 * grid written back. The fixture's Map clears the destination, makes the call and keeps the grid;
 * the other helpers then read what that last call drew. By default each source pixel holds its own
 * coordinates, so a destination pixel tells where it came from. Random shapes are compared with
 * PlainScan instead, and the closing tests call the edge sampling directly.
 */
#include "texturemap/quadwarp.h"

#include <random>

#include <gmock/gmock.h>

#include "tests/imaging/test_image.h"
#include "tests/support/printers.h"
#include "tests/texturemap/plain_scan.h"
#include "texturemap/edge_samples.h"

namespace lumox::test {
namespace {

using enum QuadMapMode;
using enum QuadResult;
using testing::_;
using warp::Corners;

// PixelsDrawn takes this colour for undrawn. The coordinate image cannot contain it, since one of
// its channels is 255 throughout.
constexpr Rgb3 kBackground{1, 2, 3};

QuadParams Box(const Corners& front, const Corners& back) {
    QuadParams params;
    for (size_t i = 0; i < 4; ++i) {
        params.SetPoint(i, Point16::Saturated(front[i]));
        params.SetPoint(4 + i, Point16::Saturated(back[i]));
    }
    return params;
}

// The corners go into points 4 to 7, leaving the front four at zero.
QuadParams Quad(const Corners& corners) {
    return Box({}, corners);
}

// Its edges are straight.
QuadParams FlatPatch(const Corners& corners, Point16 grid = {}) {
    QuadParams params;
    for (size_t i = 0; i < 4; ++i) params.SetEdge(i, {.start = Point16::Saturated(corners[i])});
    // A count of zero is filled in by the mapping, which Map then exposes through m_gridAfter.
    params.SetGrid(grid);
    return params;
}

// Both ends belong to the square, so a side of 200 covers 201 pixels.
constexpr Corners Square(Point origin, int side) {
    return {origin, origin + Point{side, 0}, origin + Point{side, side}, origin + Point{0, side}};
}

class QuadwarpTest : public testing::Test {
protected:
    // Takes the parameters by value, because the call may write the grid back and callers use the
    // same parameters again.
    QuadResult Map(QuadParams params, QuadMapMode mode) {
        m_destination.Buffer().FillRgb(kBackground);
        const QuadResult result = _QUADRILATER(m_source.View().Data(), m_destination.View().Data(), &params, mode);
        m_gridAfter = params.GetGrid();
        return result;
    }
    PixelGrid Mapped(const QuadParams& params, QuadMapMode mode) {
        EXPECT_EQ(Map(params, mode), Ok);
        return m_destination.Pixels();
    }
    int PixelsDrawn() const {
        int count = 0;
        for (const auto& row : m_destination.Pixels())
            count += static_cast<int>(row.size() - std::ranges::count(row, kBackground));
        return count;
    }
    // Which source pixel, give or take a few, the destination shows at `p`.
    void ExpectShows(Point p, Point source) const {
        // Works only while m_source is the coordinate image, with x in blue and y in green.
        const Rgb3 pixel = m_destination.At(p.x, p.y);
        EXPECT_NE(pixel, kBackground);
        EXPECT_NEAR(pixel.blue, source.x, 5) << testing::PrintToString(p);
        EXPECT_NEAR(pixel.green, source.y, 5) << testing::PrintToString(p);
    }

    // Each pixel holds its own coordinates.
    TestImage m_source{{100, 60}, [](int x, int y) { return Rgb3FromColorref(RGB(255, y, x)); }};
    TestImage m_destination = TestImage::Filled({320, 240});
    Point16 m_gridAfter;
};

TEST_F(QuadwarpTest, UnusableArgumentsFail) {
    QuadParams params = Quad(Square({}, 20));
    void* const good = m_source.View().Data();
    const GlobalBlock indexed = AllocDib({8, 8}, 8);
    // This and the next one are bare headers with no pixels behind them, so they have to be
    // refused on the header alone.
    BITMAPINFOHEADER topDown = MakeDibHeader({8, 8}, 24);
    topDown.biHeight = -8;
    BITMAPINFOHEADER empty = MakeDibHeader({0, 8}, 24);

    EXPECT_EQ(_QUADRILATER(good, good, nullptr, QuadNearest), Failed);
    for (void* bad : std::initializer_list<void*>{nullptr, indexed.Data(), &topDown, &empty}) {
        EXPECT_EQ(_QUADRILATER(bad, good, &params, QuadNearest), Failed);
        EXPECT_EQ(_QUADRILATER(good, bad, &params, Patch), Failed);
    }
}

TEST_F(QuadwarpTest, TheIdentityStartsOneRowIn) {
    m_source = TestImage::Noise({320, 240});
    PixelGrid expected = m_source.Pixels();
    std::shift_left(expected.begin(), expected.end(), 1);
    expected.back() = m_source.Pixels().back();
    const QuadParams identity = Quad({{{0, 0}, {319, 0}, {319, 239}, {0, 239}}});
    EXPECT_TRUE(Mapped(identity, QuadNearest) == expected);
    EXPECT_TRUE(Mapped(identity, QuadMapMode{-3}) == expected);
}

TEST_F(QuadwarpTest, FilteringAveragesAlongTheLinesOnly) {
    m_source = TestImage({40, 20}, [](int x, int y) { return Grey(x % 2 * 100 + y % 2 * 50); });
    ASSERT_EQ(Map(Quad({{{0, 0}, {19, 0}, {19, 9}, {0, 9}}}), QuadFiltered), Ok);
    EXPECT_EQ(m_destination.At(7, 4), Grey(50));
    EXPECT_EQ(PixelsDrawn(), 200);
}

TEST_F(QuadwarpTest, SourceCornersLandOnTheirCornersWhicheverSideIsLongest) {
    constexpr Corners kSourceCorners{{{0, 0}, {99, 0}, {99, 59}, {0, 59}}};
    constexpr Corners kInward{{{2, 2}, {-2, 2}, {-2, -2}, {2, -2}}};
    for (const Corners& shape :
         {Corners{{{10, 10}, {300, 30}, {260, 200}, {40, 230}}}, {{{10, 30}, {300, 10}, {280, 230}, {40, 190}}}}) {
        // A direction of 3 is one step backwards modulo 4, which mirrors the shape. With `first`
        // at 1 the corners are taken as 1, 0, 3, 2.
        for (const int direction : {1, 3}) {
            for (int first = 0; first < 4; ++first) {
                const auto place = [&](int corner) { return (first + direction * corner) % 4; };
                ASSERT_EQ(Map(Quad({shape[place(0)], shape[place(1)], shape[place(2)], shape[place(3)]}), QuadNearest),
                          Ok);
                // The probe lies two pixels inside the corner. The inward offset belongs to the
                // place on the screen, hence place(k), while the source corner goes by k.
                for (int k = 0; k < 4; ++k) ExpectShows(shape[place(k)] + kInward[place(k)], kSourceCorners[k]);
            }
        }
    }
}

TEST_F(QuadwarpTest, RandomShapesMatchThePlainScan) {
    std::mt19937 random(7);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    m_destination = TestImage::Filled({41, 30});
    int drawn = 0;
    for (int round = 0; round < 1500; ++round) {
        // A coarse lattice makes corners coincide and fall in line.
        const int lattice = round % 3 == 0 ? 15 : 1;
        Corners corners;
        // Division rounds towards zero, so on the coarse lattice -20 becomes -15 and anything from
        // -14 to 14 becomes 0.
        for (Point& p : corners) p = {between(-20, 60) / lattice * lattice, between(-20, 50) / lattice * lattice};
        m_source = TestImage::Noise({between(1, 40), between(1, 40)});
        const bool filtered = round % 2 != 0;

        TestImage expected = TestImage::Filled({41, 30}, kBackground);
        PlainScan(m_source, expected, corners, filtered);
        // A shape that PlainScan refuses leaves `expected` blank, and the mapping must then also
        // draw nothing and still return Ok.
        ASSERT_TRUE(Mapped(Quad(corners), filtered ? QuadFiltered : QuadNearest) == expected.Pixels())
            << testing::PrintToString(corners) << " filtered " << filtered;
        drawn += PixelsDrawn() > 0;
    }
    EXPECT_GT(drawn, 1200);
}

TEST_F(QuadwarpTest, HugeShapesAreDrawnUpToTheLimitOnTheirRail) {
    // The upright sides run from -4999 to 5000, which is 10000 pixels. The second shape has one
    // more and is refused before anything is drawn.
    ASSERT_EQ(Map(Quad({{{-32768, -4999}, {32767, -4999}, {32767, 5000}, {-32768, 5000}}}), QuadFiltered), Ok);
    EXPECT_EQ(PixelsDrawn(), 320 * 240);
    ExpectShows({0, 0}, {50, 30});

    EXPECT_EQ(Map(Quad({{{-32768, -5000}, {32767, -5000}, {32767, 5000}, {-32768, 5000}}}), QuadNearest), ScanFailed);
    EXPECT_EQ(PixelsDrawn(), 0);
}

TEST_F(QuadwarpTest, ALineAlongItsRailEndsTheScanSilently) {
    // Corners 1 and 2 coincide, and the side from there to (0, 3) shares a long run of pixels with
    // the top side. Unlike the shape that is too tall, this one reports Ok.
    EXPECT_EQ(Map(Quad({{{0, 0}, {9000, 0}, {9000, 0}, {0, 3}}}), QuadNearest), Ok);
    EXPECT_EQ(PixelsDrawn(), 0);
}

TEST_F(QuadwarpTest, ABoxShowsTheWholeSourceOnEachFaceThatLooksAtUs) {
    constexpr Point kMiddle{50, 30};
    const QuadParams fromUpperRight = Box(Square({0, 0}, 200), Square({60, 38}, 200));
    const PixelGrid nearest = Mapped(fromUpperRight, BoxNearest);
    // These are the centres of the front, right and bottom faces. The right one lies between x 200
    // and 260, hence 230, and between y 0 and 238, hence 119.
    for (const Point faceCenter : {Point{100, 100}, {230, 119}, {130, 219}}) ExpectShows(faceCenter, kMiddle);
    EXPECT_TRUE(Mapped(fromUpperRight, BoxNearestAlias) == nearest);
    EXPECT_FALSE(Mapped(fromUpperRight, BoxFiltered) == nearest);

    ASSERT_EQ(Map(Box(Square({60, 38}, 200), Square({0, 0}, 200)), BoxNearest), Ok);
    for (const Point faceCenter : {Point{160, 138}, {30, 119}, {130, 19}}) ExpectShows(faceCenter, kMiddle);

    // These corners run the other way round, so the front face is turned away. Its first corner is
    // at (200, 0), and finding the source's first corner at (0, 0) therefore points to the back
    // face.
    constexpr Corners kMirrored{{{200, 0}, {0, 0}, {0, 200}, {200, 200}}};
    ASSERT_EQ(Map(Box(kMirrored, kMirrored), BoxNearest), Ok);
    ExpectShows({0, 0}, {0, 0});  // the back face
}

TEST_F(QuadwarpTest, EveryFailedAllocationIsReportedAndNoneIsMadeForEachLine) {
    const QuadParams box = Box(Square({0, 0}, 150), Square({60, 38}, 150));
    const size_t blocks = LiveGlobalBlocks();
    for (const QuadMapMode mode : {BoxNearest, BoxFiltered}) {
        int allocations = 0;
        // Each pass lets one more allocation succeed before the failure. Once the failure is still
        // pending after the call, every allocation has had its turn.
        for (;; ++allocations) {
            InjectGlobalAllocFailure(allocations);
            const QuadResult result = Map(box, mode);
            if (IsGlobalAllocFailurePending()) break;
            ASSERT_EQ(result, ScanFailed) << allocations;
        }
        InjectGlobalAllocFailure(-1);
        EXPECT_GT(allocations, 0);
        // The faces are about 150 lines high, so one allocation for each line would exceed this.
        EXPECT_LT(allocations, 150);
    }
    InjectGlobalAllocFailure(0);
    EXPECT_EQ(Map(FlatPatch(Square({}, 50)), Patch), Failed);
    EXPECT_EQ(LiveGlobalBlocks(), blocks);
}

TEST_F(QuadwarpTest, APatchFollowsItsCurvedEdgesWithoutHoles) {
    QuadParams params = FlatPatch({{{20, 80}, {300, 80}, {300, 220}, {20, 220}}});
    params.SetEdge(0, {.start = {20, 80}, .forward = {90, -80}});
    params.SetEdge(1, {.start = {300, 80}, .back = {-90, -80}});
    ASSERT_EQ(Map(params, QuadMapMode{1000}), Ok);
    // The count equals the width plus the height of the box around the control points: 280 across,
    // and 220 from the control points at y 0 down to the bottom edge.
    EXPECT_EQ(m_gridAfter, (Point16{280 + 220, 280 + 220}));

    ExpectShows({21, 81}, {0, 0});
    ExpectShows({299, 219}, {99, 59});
    ExpectShows({160, 20}, {50, 0});  // the curve dips by three quarters of its control points' 80
    ExpectShows({160, 120}, {50, 30});
    EXPECT_EQ(m_destination.At(160, 19), kBackground);
    for (int y = 80; y <= 220; ++y)
        for (int x = 20; x <= 300; ++x) ASSERT_NE(m_destination.At(x, y), kBackground);
}

TEST_F(QuadwarpTest, PatchGridsAreRoundedUpForUseOnly) {
    struct Case {
        Point16 grid;
        QuadResult result;
        int pixels;
    };
    // Counts are rounded up to multiples of four, so {6, 9} plots 8 by 12 points. 32765 would
    // become 32768, too large for 16 bits, while 32764 stays as it is. The caller's grid keeps its
    // own values.
    for (const Case& c : {Case{{6, 9}, Ok, 8 * 12},
                          {{-3, 1}, Ok, 4 * 4},
                          {{-4, 8}, Failed, 0},
                          {{8, -5}, Failed, 0},
                          {{32765, 4}, Failed, 0},
                          {{32764, 4}, Ok, 201 * 4}}) {
        EXPECT_EQ(Map(FlatPatch(Square({10, 10}, 200), c.grid), Patch), c.result);
        EXPECT_EQ(PixelsDrawn(), c.pixels);
        EXPECT_EQ(m_gridAfter, c.grid);
    }
    // Width plus height would be 80000 here, more than a 16-bit count holds. Next, only the zero
    // is filled in, with 25 + 25, and the 7 stays unrounded.
    EXPECT_EQ(Map(FlatPatch(Square({-20000, -20000}, 40000)), Patch), Failed);
    EXPECT_EQ(Map(FlatPatch(Square({}, 25), {0, 7}), Patch), Ok);
    EXPECT_EQ(m_gridAfter, (Point16{50, 7}));
}

TEST_F(QuadwarpTest, APatchShrunkToAPointKeepsItsLastPixel) {
    ASSERT_EQ(Map(FlatPatch(Square({-1, 5}, 0)), Patch), Ok);
    EXPECT_EQ(m_gridAfter, (Point16{4, 4}));
    EXPECT_EQ(PixelsDrawn(), 1);
    // Four steps over 100 by 60 source pixels start at multiples of 25 and 15. The last is (75,
    // 45), and it overwrites the others.
    EXPECT_EQ(m_destination.At(0, 5), m_source.At(75, 45));
}

TEST(EdgeSamplesTest, AreEvenlySpacedOrElseSkipTheFirstStep) {
    const QuadEdge from{.start = {0, 0}, .forward = {40, 0}};
    const QuadEdge to{.start = {120, 0}, .back = {-40, 0}};
    const warp::EdgeSamples even = warp::SampleEdge(from, to, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(even[i].x, 40 * i - 0.0001, 0.00002);

    // The control points are evenly spaced, so x is 120t. Quarter steps give 0, 30, 60, 90 and
    // 120, and dropping the 30 leaves four. This is what remains when the second allocation fails.
    const warp::EdgeSamples byParameter{{0, 0}, {60, 0}, {90, 0}, {120, 0}};
    InjectGlobalAllocFailure(1);
    EXPECT_EQ(warp::SampleEdge(from, to, 4), byParameter);
}

TEST(EdgeSamplesTest, APointLostToRoundingIsTheEndPoint) {
    // Floats near 4e14 are 2^25 apart, so small corrections to a distance vanish.
    constexpr PointF kPolyline[] = {{0, 0}, {1e14F, 0}, {4e14F, 0}};
    EXPECT_THAT(warp::RespaceEdge(kPolyline), testing::Optional(testing::ElementsAre(_, _, kPolyline[2])));
}

}  // namespace
}  // namespace lumox::test
