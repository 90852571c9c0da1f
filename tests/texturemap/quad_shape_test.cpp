/*
 * Checks how four corners are sorted into a shape that can be scanned, and how pixel paths are
 * found to meet. The first three tests compare ClassifyQuad with hand-made answers: reordered
 * corners with a turn, a crossing point, or nothing for shapes that are too thin. The last one
 * compares GridPath and PathsMeet with a CLineStepper that really walks the same paths.
 */
#include "texturemap/quad_shape.h"

#include <random>

#include <gtest/gtest.h>

#include "imaging/line_stepper.h"
#include "tests/support/printers.h"
#include "texturemap/grid_path.h"

namespace lumox::test {
namespace {

using namespace warp;

TEST(QuadShapeTest, CornersAreRearrangedToSuitTheShape) {
    struct Case {
        const char* name;
        Corners corners;
        // order[i] is the given corner that ends up in place i. For "long left" {3, 0, 1, 2}
        // yields (0, 90), (0, 0), (40, 20), (40, 60), which puts the long side first.
        std::array<int, 4> order;
        Turn turn;
        std::optional<Walk> triangleWalk;
    };
    // "2 at 3" means that corner 2 all but coincides with corner 3, and "1 in 3-0" that corner 1
    // lies on the line between corners 3 and 0. A corner between its own two neighbours, as in "1
    // in 0-2", leaves an ordinary shape; one that lies between other corners makes a triangle,
    // with a walk.
    constexpr Point kApex{50, 80};
    constexpr Point kLeft{0, 0};
    constexpr Point kMiddle{40, 0};
    constexpr Point kRight{100, 0};
    constexpr Point kDent{50, 30};
    constexpr std::array kSame{0, 1, 2, 3};
    constexpr std::array kBack{3, 0, 1, 2};
    constexpr std::array kForward{1, 2, 3, 0};
    const Case cases[] = {
        {"wide", {{{0, 0}, {90, 0}, {90, 40}, {0, 40}}}, kSame, Turn::None},
        {"tall", {{{0, 0}, {40, 0}, {40, 90}, {0, 90}}}, kForward, Turn::Forward},
        {"long top", {{{20, 0}, {60, 0}, {90, 40}, {0, 40}}}, {3, 2, 1, 0}, Turn::Flipped},
        {"long left", {{{0, 0}, {40, 20}, {40, 60}, {0, 90}}}, kBack, Turn::Back},

        {"2 at 3", {kLeft, kRight, kApex, {52, 82}}, kBack, Turn::Back, Walk::Reversed},
        {"0 at 3", {kLeft, kRight, kApex, {-2, 2}}, kSame, Turn::None, Walk::Reversed},
        {"1 at 2", {kLeft, kRight, kRight, kApex}, kSame, Turn::None, Walk::Forward},
        {"0 at 1", {kLeft, kLeft, kRight, kApex}, kBack, Turn::Back, Walk::Forward},

        {"1 in 3-0", {kLeft, kMiddle, kApex, kRight}, kForward, Turn::Forward, Walk::Reversed},
        {"0 in 3-1", {kMiddle, kLeft, kApex, kRight}, kForward, Turn::Forward},
        {"3 in 0-1", {kLeft, kRight, kApex, kMiddle}, {3, 1, 2, 0}, Turn::None, Walk::Reversed},
        {"0 in 1-2", {kMiddle, kLeft, kRight, kApex}, kBack, Turn::Back, Walk::Forward},
        {"1 in 0-2", {kLeft, kMiddle, kRight, kApex}, kBack, Turn::Back},
        {"2 in 0-1", {kLeft, kRight, kMiddle, kApex}, {0, 2, 1, 3}, Turn::None, Walk::Forward},
        {"1 in 3-2", {kApex, kMiddle, kLeft, kRight}, kSame, Turn::None, Walk::Forward},
        {"2 in 3-1", {kApex, kLeft, kMiddle, kRight}, kSame, Turn::None},
        {"3 in 2-1", {kApex, kLeft, kRight, kMiddle}, kBack, Turn::Back, Walk::Reversed},
        {"0 in 3-2", {kMiddle, kApex, kLeft, kRight}, kSame, Turn::None, Walk::Reversed},
        {"3 in 0-2", {kLeft, kApex, kRight, kMiddle}, kSame, Turn::None},
        {"2 in 0-3", {kLeft, kApex, kMiddle, kRight}, kForward, Turn::Forward, Walk::Forward},

        {"dent at 3", {kLeft, kApex, kRight, kDent}, kSame, Turn::None},
        {"dent at 1", {kLeft, kDent, kRight, kApex}, kBack, Turn::Back},
        {"dent at 2", {kApex, kLeft, kDent, kRight}, kSame, Turn::None},
        {"dent at 0", {kDent, kLeft, kApex, kRight}, kForward, Turn::Forward},
    };
    for (const auto& [name, c, order, turn, triangleWalk] : cases) {
        const Corners expected{c[order[0]], c[order[1]], c[order[2]], c[order[3]]};
        EXPECT_EQ(ClassifyQuad(c), (QuadShape{expected, turn, triangleWalk})) << name;
    }
}

// In kCrossed the second side runs along y 20 and the fourth along x 0, so they cross at (0, 20).
// Exchanging corners 1 and 3 makes the first and third sides cross; the classifier has to exchange
// them back and report Turn::Swapped.
TEST(QuadShapeTest, CrossingSidesBecomeTheSecondAndFourth) {
    constexpr Corners kHourglass{{{0, 0}, {50, 0}, {-10, 80}, {0, 100}}};
    constexpr Corners kCrossed{{{0, 0}, {50, 20}, {-50, 20}, {0, 100}}};
    EXPECT_EQ(ClassifyQuad(kCrossed), (QuadShape{.corners = kCrossed, .crossing = Point{0, 20}}));
    EXPECT_EQ(ClassifyQuad({kCrossed[0], kCrossed[3], kCrossed[2], kCrossed[1]}),
              (QuadShape{.corners = kCrossed, .turn = Turn::Swapped, .crossing = Point{0, 20}}));
    // These sides share several pixels; the crossing is the first of them on the way from corner 0.
    EXPECT_EQ(ClassifyQuad(kHourglass), (QuadShape{.corners = kHourglass, .crossing = Point{0, 65}}));
}

// The shapes are a zigzag two pixels high, a dent that comes within two pixels of corner 0, and
// two strips two pixels wide.
TEST(QuadShapeTest, ThinAndCollapsedShapesAreRejected) {
    for (const Corners& corners : {Corners{{{0, 0}, {30, 2}, {60, 0}, {90, 2}}},
                                   {{{0, 0}, {50, 0}, {2, 2}, {0, 50}}},
                                   {{{0, 0}, {2, 0}, {2, 50}, {0, 50}}},
                                   {{{0, 0}, {50, 0}, {50, 2}, {0, 2}}}})
        EXPECT_EQ(ClassifyQuad(corners), std::nullopt);
}

TEST(GridPathTest, LongPathsMeetWhereWalkingThemFinds) {
    std::mt19937 random(1);
    const auto near = [&](Point p, int reach) {
        std::uniform_int_distribution offset(-reach, reach);
        // The braces fix the order of the two draws, x before y.
        return p + Point{offset(random), offset(random)};
    };
    int meetings = 0;
    for (int round = 0; round < 200; ++round) {
        const Point a = near({}, 32000);
        const Point b = near(-a, 500);
        // The shift comes after the remainder, so the spread runs from 1 to 16384 and then starts
        // over.
        const int spread = 1 << round % 15;  // from all but parallel to anywhere
        const Point c = near(a, spread);
        const Point d = near(b, spread);

        const GridPath first(a, b);
        int index = 0;
        for (CLineStepper line(a, b); !line.Done(); line.Step()) ASSERT_EQ(first[index++], line.Position());
        // The answer is the first pixel on the way from c to d that the other path contains, so
        // exchanging the two paths could give another pixel.
        CLineStepper second(c, d);
        while (!second.Done() && !first.Contains(second.Position())) second.Step();
        ASSERT_EQ(PathsMeet(a, b, c, d), second.Done() ? std::nullopt : std::optional(second.Position()));
        meetings += !second.Done();
    }
    // Without enough meetings the comparison above would mostly match one empty result with
    // another.
    EXPECT_GT(meetings, 50);
}

}  // namespace
}  // namespace lumox::test
