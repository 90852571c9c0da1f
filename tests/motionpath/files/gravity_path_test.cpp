/*
 * Checks the paths that BuildGravityPath makes from a box, a number of bounces and a damping.
 * Nodes stand where the object touches the ground, and the vectors between them form the arcs.
 * Each() reads one property from the nodes in path order, so a whole path is compared as a list.
 */
#include "motionpath/model/gravity_path.h"

#include <gmock/gmock.h>

#include "motionpath/model/path.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;

// The element type follows from what property returns, so one helper serves points, numbers and
// flags.
auto Each(const GravityPath& built, auto property) {
    std::vector<decltype(property(*built.path))> values;
    for (const CPathNode& node : Linked(built.path.get())) values.push_back(property(node));
    return values;
}

Point Position(const CPathNode& node) {
    return node.position;
}
int InHeight(const CPathNode& node) {
    return node.in.y;
}
int OutHeight(const CPathNode& node) {
    return node.out.y;
}

TEST(GravityPathTest, BouncesShrinkByTheDamping) {
    const GravityPath built = BuildGravityPath({.bounces = 2, .left = 20, .top = 0, .right = 220, .bottom = 100});
    EXPECT_FALSE(built.reduced);
    EXPECT_THAT(Each(built, Position), ElementsAre(Point{100, 160}, Point{217, 160}, Point{300, 160}));
    // A bounce of half the height lasts sqrt(0.5), about 0.707, times as long, so the first takes
    // 1 / 1.707 of the time, or 58 percent. The same share of the 200 pixels gives x 217.
    EXPECT_THAT(Each(built, KeyPercent), ElementsAre(0, 58, 100));
    // A cubic arc peaks at three quarters of its vectors' height, so a height of 100 needs 133 and
    // the halved one 67.
    EXPECT_THAT(Each(built, InHeight), ElementsAre(-133, -133, -67));
    EXPECT_THAT(Each(built, OutHeight), ElementsAre(-133, -67, -67));
    EXPECT_THAT(Each(built, [](const CPathNode& node) { return node.flags; }), ElementsAre(kNodeFirst, 0, kNodeLast));
    EXPECT_EQ(built.path->next->corners[0], (CQuadCorner{{197, 145}, {10, -10}, {-10, 10}}));
}

TEST(GravityPathTest, WithoutDampingOrReflectionEqualArcsAlternate) {
    const GravityPath built = BuildGravityPath(
        {.damping = 1, .bounces = 4, .left = 160, .top = 30, .right = 0, .bottom = 0, .reflect = false});
    EXPECT_THAT(Each(built, Position),
                ElementsAre(Point{240, 60}, Point{200, 60}, Point{160, 60}, Point{120, 60}, Point{80, 60}));
    EXPECT_THAT(Each(built, KeyPercent), ElementsAre(0, 25, 50, 75, 100));
    // The height is 0 - 30, and 4/3 of it gives 40 with the sign turned. Without reflection the
    // sign changes from arc to arc, and the last node repeats that of the arc before it.
    EXPECT_THAT(Each(built, OutHeight), ElementsAre(40, -40, 40, -40, -40));
}

TEST(GravityPathTest, BouncesShorterThanAPercentAreDropped) {
    // They would start at 0, 68.4, 90.0, 96.8, 99.0, 99.7 ... percent.
    const GravityPath built = BuildGravityPath({.damping = 0.1F, .bounces = 10});
    EXPECT_TRUE(built.reduced);
    // The bounce from 96.8 lasts over two percent and stays. The one from 99.0 would last 0.7, so
    // the path ends after four bounces, stretched to 100.
    EXPECT_THAT(Each(built, KeyPercent), ElementsAre(0, 68, 90, 96, 100));
    EXPECT_TRUE(IsLast(Last(*built.path)));
}

}  // namespace
}  // namespace lumox::test
