/*
 * Checks motion paths as linked nodes: their vectors, key times and screens, the commands that
 * flip and reverse them, and the editing of key frames. PathWithKeys() builds the path for most
 * tests, and Keys() reads its key times back in order. EditedPath works directly on a path it does
 * not own, keeping a current key frame and a selected node that need not be the same. The path
 * must therefore outlive it.
 */
#include "motionpath/model/path.h"

#include <numbers>

#include <gmock/gmock.h>

#include "motionpath/model/edited_path.h"
#include "motionpath/model/path_commands.h"
#include "motionpath/model/screen.h"
#include "tests/support/printers.h"

namespace lumox {
namespace {

using testing::ElementsAre;

// Nodes 50 pixels apart on the line y = 100, each with a new screen.
MotionPathPtr PathWithKeys(std::initializer_list<int> percents) {
    MotionPathPtr path;
    int x = 0;
    for (const int percent : percents) {
        x += 50;
        // The first node is made by its own function and is held by path. Later ones are hung
        // behind the last node, so Last(*path) is the new node in the lines below.
        if (!path) {
            path = NewFirstNode({x, 100});
        } else {
            InsertNodeAfter(Last(*path), NewPathNode({x, 100}));
        }
        SetKeyPercent(Last(*path), percent);
        ResetScreen(Last(*path));
    }
    return path;
}

std::vector<int> Keys(const CPathNode& first) {
    std::vector<int> keys;
    for (const CPathNode& node : Linked(&first)) keys.push_back(KeyPosition(node));
    return keys;
}

TEST(PathTest, TyingVectors) {
    const struct {
        VectorStyle style;
        Point16 in, out, tiedIn, tiedOut;
    } cases[] = {
        {VectorStyle::Symmetric, {5, 3}, {-1, 0}, {3, 1}, {-3, -1}},
        {VectorStyle::Symmetric, {32767, 0}, {-32768, 0}, {32767, 0}, {-32767, 0}},
        {VectorStyle::Smooth, {-20, 7}, {10, 7}, {-20, 0}, {10, 0}},
        {VectorStyle::Smooth, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
        {VectorStyle::Corner, {5, 3}, {-1, 0}, {5, 3}, {-1, 0}},
    };
    // Taken by value, because TieVectors changes its first two arguments and the table is const.
    for (auto [style, in, out, tiedIn, tiedOut] : cases) {
        TieVectors(in, out, style);
        EXPECT_EQ(in, tiedIn);
        EXPECT_EQ(out, tiedOut);
    }
}

TEST(PathTest, AutoHandlesStraightensOnlyTheSegmentsAtTheNode) {
    const MotionPathPtr path = PathWithKeys({0, 50, 100});
    CPathNode& middle = *path->next;
    middle.position = {101, 70};
    AutoHandles(*path);
    EXPECT_EQ(path->in, (Point16{-10, 0}));
    // A quarter of the way to the next node, (51, -30), cut toward zero: 12.75 and -7.5 become 12
    // and -7. The vectors on the far sides of both nodes keep their length of 10.
    EXPECT_EQ(path->out, (Point16{12, -7}));
    EXPECT_EQ(middle.in, (Point16{-12, 7}));
    EXPECT_EQ(middle.out, (Point16{10, 0}));
    EXPECT_EQ(path->flags, kNodeFirst | kNodeCorner);
    EXPECT_EQ(StyleOf(middle), VectorStyle::Corner);
    EXPECT_EQ(StyleOf(*middle.next), VectorStyle::Symmetric);
}

TEST(PathTest, EveryKeyPercentReadsBackAsItWasStored) {
    const MotionPathPtr node = NewPathNode({});
    for (int percent = 0; percent <= 100; ++percent) {
        SetKeyPercent(*node, percent);
        // A float cannot hold most hundredths exactly; 0.29 is stored a little low, and plain
        // truncation could read it back as 28.
        EXPECT_EQ(KeyPercent(*node), percent);
    }
    // A true fraction is still cut off: 33.99 percent does not become 34.
    EXPECT_EQ(WholePercent(0.3399F), 33);
}

TEST(PathCommandsTest, FlippingMirrorsNodesAndExchangesCorners) {
    const MotionPathPtr path = PathWithKeys({0, 100});
    path->in = {-3, 4};
    path->transform->rotation.z = 0.5;
    path->corners[kUpperLeft] = {{1, 2}, {3, 4}, {5, 6}};

    FlipPathHorizontally(*path, PathKind::Screen);
    // Positions are mirrored in a screen of 320 by 240: 320 - 50 here, 240 - 100 below.
    EXPECT_EQ(path->position, (Point16{270, 100}));
    EXPECT_EQ(path->in, (Point16{3, 4}));
    EXPECT_EQ(path->transform->rotation.z, -0.5);
    // The upper left corner arrives at the upper right. Mirroring turns the order of its two
    // vectors round, so they change places as well as sign.
    EXPECT_EQ(path->corners[kUpperRight], (CQuadCorner{{319, 2}, {-5, 6}, {-3, 4}}));

    FlipPathVertically(*path, PathKind::Screen);
    EXPECT_EQ(path->position, (Point16{270, 140}));
    EXPECT_EQ(path->in, (Point16{3, -4}));
    EXPECT_EQ(path->corners[kLowerRight], (CQuadCorner{{319, 238}, {-3, -4}, {-5, -6}}));

    FlipPathVertically(*path, PathKind::Cel);
    EXPECT_EQ(path->transform->rotation.z, 0.5);
}

TEST(PathCommandsTest, ReversingExchangesPlacesButNotKeyTimesOrStyles) {
    const MotionPathPtr path = PathWithKeys({0, 20, 100});
    CPathNode& middle = *path->next;
    CPathNode& last = *middle.next;
    middle.in = {1, 2};
    last.out = {3, 4};
    last.transform->rotation.z = 1;
    MakeCorner(last);
    // A copy, since reversing overwrites the corners of the last node.
    const Screen lastScreen = last.corners;

    ReversePath(*path, PathKind::Screen);
    EXPECT_EQ(path->position, (Point16{150, 100}));
    EXPECT_EQ(path->in, (Point16{3, 4}));
    EXPECT_EQ(path->corners, lastScreen);
    EXPECT_EQ(path->transform->rotation.z, 1);
    // Travelling the other way, a node is left through what was its in vector.
    EXPECT_EQ(middle.out, (Point16{1, 2}));
    EXPECT_EQ(StyleOf(last), VectorStyle::Corner);
    // Key times stay with their places and are not mirrored to 0, 80, 100.
    EXPECT_THAT(Keys(*path), ElementsAre(0, 20, 100));
}

TEST(ScreenTest, ResizingScalesAboutTheNodeAndLeavesCornersThatWouldGoTooFar) {
    const MotionPathPtr node = PathWithKeys({0});
    const Screen before = node->corners;
    EXPECT_EQ(ResizeScreen(*node, 100), 0);
    EXPECT_EQ(node->corners, before);

    EXPECT_EQ(ResizeScreen(*node, 50), 0);
    // The corner lies 20 left of and 15 above the node. Half of that is 10 and 7.5, giving 40 and
    // 92.5, rounded to 93.
    EXPECT_EQ(node->corners[kUpperLeft], (CQuadCorner{{40, 93}, {5, -5}, {-5, 5}}));

    node->corners[kUpperLeft].position.x = 50 - 260;
    // Returns how many corners stayed behind. Doubling the distance of 260 goes too far, so this
    // position is kept, but its vectors still grow from 5 to 10.
    EXPECT_EQ(ResizeScreen(*node, 200), 1);
    EXPECT_EQ(node->corners[kUpperLeft], (CQuadCorner{{-210, 93}, {10, -10}, {-10, 10}}));
}

TEST(EditedPathTest, SeekingStopsAtTheLastKeyFramePassed) {
    const MotionPathPtr path = PathWithKeys({0, 40, 80, 100});
    EditedPath edited(*path, PathKind::Screen);
    // The rows build on each other, because the result depends on the direction. Going up from 0
    // to 50 passes 40 last; coming down from 100 to 50 passes 80 last, and 40 is not current until
    // the slider reaches it.
    for (const auto& [slider, key] : {std::pair{50, 40}, {100, 100}, {50, 80}, {41, 80}, {40, 40}, {0, 0}}) {
        edited.SeekKey(slider);
        EXPECT_EQ(KeyPosition(edited.CurrentKey()), key) << slider;
        EXPECT_EQ(&edited.Selected(), &edited.CurrentKey());
    }
}

TEST(EditedPathTest, KeyFramesKeepTheirOrder) {
    const MotionPathPtr path = PathWithKeys({0, 40, 60, 60, 60, 100});
    // Its neighbours both stand at 60, so there is no room and it stays. The next call can go down
    // to 41, one above its neighbour, and the last up to 99.
    EditedPath::MoveKey(*path->next->next->next, 10);
    EditedPath::MoveKey(*path->next->next, 10);
    EditedPath::MoveKey(*Last(*path).prev, 500);
    EXPECT_THAT(Keys(*path), ElementsAre(0, 40, 41, 60, 99, 100));
}

TEST(EditedPathTest, InsertingNeedsSixPercentBetweenTheNeighbours) {
    // Key times are stored as floats, so the gaps of 5 and 6 are tried at many places. A start of
    // 89 puts the last key at 100.
    for (int start = 1; start < 90; ++start) {
        const MotionPathPtr path = PathWithKeys({0, start, start + 5, start + 11});
        EditedPath edited(*path, PathKind::Cel);
        EXPECT_FALSE(edited.InsertBefore(*path->next->next, {}));
        ASSERT_TRUE(edited.InsertBefore(Last(*path), {})) << start;
        EXPECT_EQ(KeyPosition(edited.CurrentKey()), start + 8);
    }
}

TEST(EditedPathTest, AnInsertedScreenIsTheMeanOfItsNeighboursInTheirOwnFrames) {
    const MotionPathPtr path = PathWithKeys({0, 100});
    ResizeScreen(*path->next, 200);
    // Averaging the corners as they lie would go wrong here: after half a turn the second screen's
    // upper left is at the lower right, and the two would nearly cancel. The sizes 100 and 200
    // give 150 percent, and the turns 0 and pi a quarter turn.
    TurnScreen(*path->next, std::numbers::pi_v<float>);
    path->next->transform->scale.x = 4;
    EditedPath edited(*path, PathKind::Screen);
    ASSERT_TRUE(edited.InsertBefore(*path->next, {200, 200}));

    // 30 to the left and 22 up, with a vector 15 to the right and up; then a quarter turn to the left.
    const CPathNode& node = edited.Selected();
    EXPECT_EQ(node.corners[kUpperLeft].position, (Point16{178, 230}));
    EXPECT_EQ(node.corners[kUpperLeft].vec1, (Point16{-15, -15}));
    // The neighbour's scale of 4 does not enter into a screen path.
    EXPECT_EQ(node.transform->scale, (Vector3{1, 1, 1}));
}

TEST(EditedPathTest, DeletingTakesTheNodeOfTheCurrentKeyFrame) {
    const MotionPathPtr path = PathWithKeys({0, 40, 80, 100});
    EditedPath edited(*path, PathKind::Screen);
    // The current key is still the first node, which is not deleted.
    edited.DeleteCurrentKey();
    edited.SeekKey(80);
    // Selects 40 while 80 stays the current key, so the deletion shows which of the two counts.
    // The key before the deleted one becomes current.
    edited.Select(*path->next);
    edited.DeleteCurrentKey();
    EXPECT_THAT(Keys(*path), ElementsAre(0, 40, 100));
    EXPECT_EQ(&edited.CurrentKey(), path->next);
}

TEST(EditedPathTest, AKeyFrameAddedAtAPercentLiesOnThePath) {
    const MotionPathPtr path = PathWithKeys({0, 40, 100});
    EditedPath edited(*path, PathKind::Cel);
    for (const int taken : {0, 40, 100}) EXPECT_FALSE(edited.AddKeyAt(taken));
    EXPECT_TRUE(edited.AddKeyAt(70));
    EXPECT_THAT(Keys(*path), ElementsAre(0, 40, 70, 100));
    // 70 is halfway from 40 to 100, and so is 125 from 100 to 150.
    EXPECT_EQ(edited.Selected().position, (Point16{125, 100}));
}

}  // namespace
}  // namespace lumox
