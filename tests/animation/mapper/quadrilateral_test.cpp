/*
 * Drives the quadrilateral effect through its exported entry, and then the placement of frames and
 * cels along a path. The fixture chains params, keyframe and effect together, so a test changes
 * the settings in place and reads back what a call stored there. Points 4 to 7 of params are the
 * target corners, written by Map or by the path placement, and points 0 to 3 receive the source
 * corners. Messages are caught by a hook, which lets the tests compare their exact texts.
 */
#include <algorithm>
#include <array>
#include <string>

#include <gmock/gmock.h>

#include "animation/mapper/quad_geometry.h"
#include "animation/path_placement.h"
#include "animation/pathanim.h"
#include "motionpath/model/screen.h"
#include "platform/base/user_hooks.h"
#include "tests/animation/mapper/frames.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using anim::Quad;
using testing::ElementsAre;

// These go into param2; the value 1 between them serves below as a mode that draws no source
// pixels.
constexpr int16_t kNearest = 0;
constexpr int16_t kBilinear = 2;

// Right and bottom are exclusive, and corner i belongs to source corner i, so passing left greater
// than right mirrors the picture.
Quad RectangleAt(int left, int top, int right, int bottom) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// One colour at each corner, in the order of the corners.
constexpr std::array kCornerColors = {kRed, kGreen, kBlue, kYellow};
// The index runs round the frame: 0 and 1 in the first 15 rows, then 3 and 2, so pixel (39, 29)
// gets 3 - 1 = 2, blue.
GlobalBlock FourColors() {
    return MakeFrame({40, 30}, [](int x, int y) { return kCornerColors[y < 15 ? x / 20 : 3 - x / 20]; });
}

class QuadrilateralTest : public testing::Test {
protected:
    QuadrilateralTest() {
        keyframe.quadParams = &params;
        effect.keyframes = &keyframe;
        m_hooks = SetUserHooks({.showMessage = [this](std::string_view text) { messages.emplace_back(text); }});
    }
    // The hook captures this fixture, so the previous hooks must be back before its members are
    // destroyed.
    ~QuadrilateralTest() override { SetUserHooks(m_hooks); }

    int Map(DibView source, DibView destination, const Quad& corners, int16_t mode) {
        keyframe.param2 = mode;
        // Writes to the member directly and not through the keyframe, so Map still works after a
        // test has cleared quadParams.
        for (size_t i = 0; i < 4; ++i) params.SetPoint(4 + i, Point16::Saturated(corners[i]));
        return QRV_QUADRILATERAL(0, 0, 0, source.Data(), nullptr, destination.Data(), nullptr, nullptr, &effect);
    }

    // On a background of 9.
    Levels Mapped(const Levels& source, Size size, const Quad& corners, int16_t mode) {
        // The level 9 tells pixels that were left alone from those blackened to 0.
        const GlobalBlock destination = FlatFrame(size, RGB(9, 9, 9));
        EXPECT_EQ(Map(FrameOf(source), destination, corners, mode), 0);
        return LevelsOf(destination);
    }

    QuadParams params;
    KeyframeRecord keyframe;
    QRV_FILTERS effect;
    std::vector<std::string> messages;

private:
    UserHooks m_hooks;
};

TEST_F(QuadrilateralTest, RectangleIsFilledAndTheSourceCornersAreStored) {
    EXPECT_EQ(Mapped({{1, 2, 3}, {4, 5, 6}}, {5, 3}, RectangleAt(1, 1, 4, 3), kBilinear),
              (Levels{{9, 9, 9, 9, 9}, {9, 1, 2, 3, 9}, {9, 4, 5, 6, 9}}));
    // The stored corners are the source's size, 3 by 2, not its last pixel (2, 1).
    EXPECT_THAT((Quad{params.GetPoint(0), params.GetPoint(1), params.GetPoint(2), params.GetPoint(3)}),
                ElementsAre(Point{0, 0}, Point{3, 0}, Point{3, 2}, Point{0, 2}));
}

TEST_F(QuadrilateralTest, BilinearBlendsButNotPastTheLastColumnOrInTheLastRow) {
    const Levels source{{0, 100}, {200, 240}};
    // The source is doubled, so pixel (1, 1) is the mean of all four levels, 540 / 4 = 135. Column
    // 3 has no neighbour to blend with and stays 100; in row 2, pixel 1 stays 200 instead of
    // becoming 220.
    EXPECT_EQ(Mapped(source, {4, 3}, RectangleAt(0, 0, 4, 4), kBilinear),
              (Levels{{0, 50, 100, 100}, {100, 135, 170, 170}, {200, 200, 240, 240}}));
    // Mirrored, which makes it a row pass.
    EXPECT_EQ(Mapped(source, {4, 2}, RectangleAt(4, 0, 0, 4), kBilinear),
              (Levels{{100, 50, 0, 0}, {170, 135, 100, 100}}));
}

TEST_F(QuadrilateralTest, NearestReplacesTheEndsOfEachLine) {
    // The first pixel of the column takes its neighbour's 2 and the last its neighbour's 3.
    EXPECT_EQ(Mapped({{1}, {2}, {3}, {4}}, {1, 4}, RectangleAt(0, 0, 1, 4), kNearest), (Levels{{2}, {2}, {3}, {3}}));
    // Of two pixels, a column keeps its second and a row its first.
    EXPECT_EQ(Mapped({{1}, {2}}, {1, 2}, RectangleAt(0, 0, 1, 2), kNearest), (Levels{{2}, {2}}));
    EXPECT_EQ(Mapped({{1, 2}}, {2, 1}, {{{0, 0}, {2, 0}, {3, 1}, {1, 1}}}, kNearest), (Levels{{1, 1}}));
    // This rectangle is done in columns of one pixel each, which have no neighbour to copy from.
    EXPECT_EQ(Mapped({{1, 2}}, {2, 1}, RectangleAt(0, 0, 2, 1), kNearest), (Levels{{1, 2}}));
}

TEST_F(QuadrilateralTest, PartsOutsideTheDestinationAreSkipped) {
    const Levels source{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}};
    // Stored row 0 shows source row 1 from its second pixel on; x = 2 is past the exclusive right
    // edge.
    EXPECT_EQ(Mapped(source, {3, 1}, RectangleAt(-1, -1, 2, 2), kBilinear), (Levels{{5, 6, 9}}));
    EXPECT_EQ(Mapped(source, {3, 1}, RectangleAt(2, -1, -1, 2), kBilinear), (Levels{{6, 5, 9}}));
    // Far beyond the edge, and turned.
    EXPECT_EQ(Mapped(source, {2, 1}, {{{20000, 20000}, {20030, 20010}, {20020, 20040}, {19990, 20030}}}, kNearest),
              (Levels{{9, 9}}));
}

TEST_F(QuadrilateralTest, EachCornerOfTheSourceGoesToItsCorner) {
    const Quad quads[] = {
        {{{20, 30}, {80, 10}, {80, 90}, {20, 70}}},  // vertical sides
        {{{30, 20}, {70, 20}, {90, 80}, {10, 80}}},  // horizontal sides
        {{{50, 15}, {85, 50}, {50, 85}, {15, 50}}},  // turned an eighth
        {{{80, 20}, {80, 80}, {20, 80}, {20, 20}}},  // a quarter
        {{{80, 80}, {20, 80}, {20, 20}, {80, 20}}},  // and a half
        {{{22, 25}, {85, 12}, {75, 88}, {12, 70}}},  // irregular
    };
    for (const int16_t mode : {kNearest, kBilinear}) {
        for (const Quad& quad : quads) {
            SCOPED_TRACE(testing::PrintToString(quad));
            const GlobalBlock destination = FlatFrame({100, 100}, kWhite);
            ASSERT_EQ(Map(FourColors(), destination, quad, mode), 0);
            // Looks halfway between each corner and the centre (50, 50), for example at (35, 40)
            // for the corner (20, 30), well clear of the edges.
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(DibView(destination).Pixel((quad[i].x + 50) / 2, (quad[i].y + 50) / 2), kCornerColors[i])
                    << i;
        }
    }
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(QuadrilateralTest, CrossedEdgesMakeABowTie) {
    const GlobalBlock destination = FlatFrame({100, 100}, kWhite);
    ASSERT_EQ(Map(FourColors(), destination, {{{10, 10}, {90, 90}, {86, 10}, {10, 88}}}, kNearest), 0);
    const DibView frame(destination);
    EXPECT_THAT((std::array{frame.Pixel(20, 35), frame.Pixel(80, 65), frame.Pixel(80, 35), frame.Pixel(20, 65)}),
                testing::ElementsAreArray(kCornerColors));
    // This point lies between the two triangles but inside the bounding box, which is blackened
    // first.
    EXPECT_EQ(frame.Pixel(50, 20), kBlack);
}

TEST_F(QuadrilateralTest, TurnedFigureBlackensItsBoundingBoxEvenInAnUnknownMode) {
    const Quad diamond{{{50, 15}, {85, 50}, {50, 85}, {15, 50}}};
    for (const int16_t mode : {kNearest, int16_t{1}}) {
        const GlobalBlock destination = FlatFrame({100, 100}, kWhite);
        ASSERT_EQ(Map(FlatFrame({8, 8}, kRed), destination, diamond, mode), 0);
        // The unknown mode still returns 0 and blackens the box, but leaves the figure itself
        // undrawn.
        EXPECT_EQ(DibView(destination).Pixel(50, 50), mode == kNearest ? kRed : kBlack);
        EXPECT_EQ(DibView(destination).Pixel(15, 15), kBlack);
        EXPECT_EQ(DibView(destination).Pixel(14, 15), kWhite);
    }
    // An upright rectangle gets no such blackening, so an unknown mode or an empty rectangle
    // changes nothing.
    EXPECT_EQ(Mapped({{1}}, {1, 1}, RectangleAt(0, 0, 1, 1), 1), Levels{{9}});
    EXPECT_EQ(Mapped({{1}}, {1, 1}, RectangleAt(0, 0, 0, 0), kNearest), Levels{{9}});
}

TEST_F(QuadrilateralTest, RefusesAnEmptySourceAndMissingSettings) {
    const GlobalBlock source = FrameOf({{1}});
    const GlobalBlock destination = FrameOf({{9}});
    DibView(source).Header().biHeight = 0;
    EXPECT_EQ(Map(source, destination, RectangleAt(0, 0, 1, 1), kNearest), -1);
    // A stored source width would have made this (1, 0), so the refusal comes before params is
    // written.
    EXPECT_EQ(params.GetPoint(1), Point16{});

    // Restores the height, so that the next refusals come from the missing settings alone.
    DibView(source).Header().biHeight = 1;
    keyframe.quadParams = nullptr;
    EXPECT_EQ(Map(source, destination, RectangleAt(0, 0, 1, 1), kNearest), -1);
    effect.keyframes = nullptr;
    EXPECT_EQ(Map(source, destination, RectangleAt(0, 0, 1, 1), kNearest), -1);
    EXPECT_EQ(LevelsOf(destination), Levels{{9}});
}

TEST_F(QuadrilateralTest, WithoutRoomForWorkFramesNothingIsDrawn) {
    const GlobalBlock source = FrameOf({{1}});
    const GlobalBlock destination = FrameOf({{9}});
    const size_t blocks = LiveGlobalBlocks();
    // This figure spans 65535 pixels each way, too much for a work frame even without an injected
    // failure.
    EXPECT_EQ(Map(source, destination, {{{0, -32768}, {32767, 0}, {0, 32767}, {-32768, 0}}}, kNearest), -1);
    for (const int successes : {0, 1}) {
        // With one success the first work frame exists when the second fails, and the block count
        // below shows that it is freed.
        InjectGlobalAllocFailure(successes);
        EXPECT_EQ(Map(source, destination, {{{0, -5}, {5, 0}, {0, 5}, {-5, 0}}}, kNearest), -1);
    }
    EXPECT_THAT(messages, ElementsAre("Memory low.", "Memory low.", "Memory low."));
    EXPECT_EQ(LevelsOf(destination), Levels{{9}});
    EXPECT_EQ(LiveGlobalBlocks(), blocks);
}

// Ten frames from (100, 120) to (190, 120), at an even pace, with screens of 40 by 30.
class PathPlacementTest : public QuadrilateralTest {
protected:
    PathPlacementTest() {
        CPathNode& last = InsertNodeAfter(*path, NewPathNode({190, 120}, kNodeLast, kIdentityTransform, 30));
        last.transform->keyTime = 1;
        ResetScreen(*path);
        ResetScreen(last);
    }
    // The values 1000 and 10 make the ten frames; 100 and 10 make a single one.
    static anim::PathMoment At(float time) { return {time, 1000, 10}; }

    MotionPathPtr path = NewFirstNode({100, 120}, kIdentityTransform, 30);
    GlobalBlock output = AllocDib({320, 240});
};

TEST_F(PathPlacementTest, FrameTakesTheScreenOfTheMomentUpToTheLastKeyTime) {
    PlaceCorners(path->next->corners, {160, 100, 220, 140});
    ASSERT_TRUE(anim::PlaceFrameOnPath(FourColors(), output, At(0.125), *path, effect, 320));
    // At a width of 320 one unit is two pixels, and the view starts at (80, 60). The first screen
    // of 40 by 30 becomes 80 by 60 around (40, 120), the place of the first node.
    EXPECT_EQ(params.GetPoint(4), (Point16{0, 90}));
    EXPECT_EQ(params.GetPoint(6), (Point16{80, 150}));
    EXPECT_EQ(DibView(output).Pixel(10, 100), kRed);

    ASSERT_TRUE(anim::PlaceFrameOnPath(FourColors(), output, At(1), *path, effect, 320));
    // The size is now that of the last screen, 60 by 40 doubled, but its middle is still at (40,
    // 120).
    EXPECT_EQ(params.GetPoint(4), (Point16{-20, 80}));
    EXPECT_EQ(params.GetPoint(6), (Point16{100, 160}));

    // A segment of one frame, and a screen without a size.
    path->transform->scale.z = 0;
    EXPECT_TRUE(anim::PlaceFrameOnPath(FourColors(), output, {0.5, 100, 10}, *path, effect, 320));
}

TEST_F(PathPlacementTest, CelIsCopiedOneStepFurtherAlongTheCurve) {
    const GlobalBlock cel = FlatFrame({4, 4}, kRed);
    const CTextItem cels;
    ASSERT_TRUE(anim::PlaceCelOnPath(output, cel, At(0.5), *path, &cels, 160));
    // 100 + 0.6 * 90 = 154, less 80 is 74. Without the extra step the cel would be near 65, too
    // far left to reach this pixel.
    EXPECT_EQ(DibView(output).Pixel(75, 60), kRed);  // six tenths of the way is at 154
    EXPECT_EQ(DibView(output).Pixel(72, 60), kBlack);

    EXPECT_FALSE(anim::PlaceCelOnPath(output, cel, At(0.5), *path, nullptr, 160));
    EXPECT_THAT(messages, ElementsAre("No bitmap attached!"));
}

TEST_F(PathPlacementTest, ALaterSegmentIsWalkedFromItsOwnStartAndNeverLeft) {
    // The fixture's last node, at 190, becomes the middle one, and a new end is added at 220.
    CPathNode& middle = *path->next;
    middle.transform->keyTime = 0.5;
    middle.out = {10, 0};
    CPathNode& last = InsertNodeAfter(middle, NewPathNode({220, 120}, kNodeLast, kIdentityTransform, 10));
    last.transform->keyTime = 1;
    PlaceCorners(last.corners, {190, 100, 250, 140});

    // The screen's left edge goes from 20 to 30 pixels left of the middle node.
    for (const auto& [time, left] : {std::pair{0.5F, 90}, {1.0F, 80}}) {
        // The middle node is at 190 - 80 = 110, and half the screen's width, 20 and then 30, is
        // taken off. The screen stays centred there even at the segment's end.
        ASSERT_TRUE(anim::PlaceFrameOnPath(FourColors(), output, At(time), *path, effect, 160));
        EXPECT_EQ(params.GetPoint(4).x, left) << time;
    }

    const GlobalBlock cel = FlatFrame({4, 4}, kRed);
    const CTextItem cels;
    for (const auto& [time, x] : {std::pair{0.5F, 116}, {1.0F, 140}}) {
        // A fresh frame each time, so that red from the first moment cannot satisfy the second.
        const GlobalBlock frame = AllocDib({320, 240});
        // One step is a fifth of this segment, about 190 + 6 = 196, or 116 in the frame. At time 1
        // a further step would leave the path, so the cel stays at 220 - 80 = 140.
        ASSERT_TRUE(anim::PlaceCelOnPath(frame, cel, At(time), *path, &cels, 160));
        EXPECT_EQ(DibView(frame).Pixel(x + 1, 60), kRed) << time;
    }
}

}  // namespace
}  // namespace lumox::test
