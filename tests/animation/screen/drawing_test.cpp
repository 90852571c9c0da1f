// Drawing that the dialogs show only in passing, or not at all.
#include <algorithm>

#include "motionpath/mesh_drawing.h"
#include "motionpath/model/box_model.h"
#include "motionpath/model/mesh.h"
#include "motionpath/model/path.h"
#include "motionpath/path_drawing.h"
#include "motionpath/progress_bar.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using namespace anim;

// The tests draw straight into a bitmap of the size of the edit area, with a red pen and no
// dialog, and then read single pixels back.
class PathDrawingTest : public testing::Test {
protected:
    PathDrawingTest() { m_dc.SetPen({kRed}); }

    bool IsRed(Point point) const { return m_dc.GetPixel(point) == kRed; }

    // Declared before the device context, which is built on this bitmap and so needs it
    // constructed first and destroyed last.
    CBitmap m_picture{kEditArea.GetSize()};
    CDC m_dc{m_picture};
    MotionPathPtr m_path = NewDefaultPath();
};

TEST_F(PathDrawingTest, AHeavyMarkerHasThreeSquaresAndAnUnknownOneIsRefused) {
    ExpectMessage("QRV_DrawPoint:need style");
    DriveWithoutDialog([&] { QRV_DrawPoint(m_dc, PointStyle{9}, *m_path); });
    EXPECT_TRUE(m_picture == CBitmap(kEditArea.GetSize()));

    QRV_DrawPoint(m_dc, PointStyle::HeavyOut, *m_path);
    // The node is at x 40, so 35 to 37 are the marker's outlines 5 to 3 pixels to its left, and 34
    // and 38 must stay clear. 52 lies by the out handle at 50, 27 by the in handle at 30.
    for (const int x : {35, 36, 37, 52}) EXPECT_TRUE(IsRed({x, 119})) << x;
    for (const int x : {27, 34, 38}) EXPECT_FALSE(IsRed({x, 119})) << x;
}

TEST_F(PathDrawingTest, ACurveLeavesOverItsNodesMarkerAndArrivesUnderIt) {
    CPathNode& middle = InsertNodeAfter(*m_path, NewPathNode({160, 120}));
    DrawMarkedPath(m_dc, *m_path, *m_path, {.markerMode = MarkerMode::NoVectors});
    EXPECT_FALSE(IsRed(Point{-2, 0} + middle.position));
    EXPECT_TRUE(IsRed(Point{2, 0} + middle.position));
}

TEST_F(PathDrawingTest, OnlyAClosedPathLeadsBack) {
    InsertNodeAfter(*m_path->next, NewPathNode({280, 220}));
    const auto leadsBack = [&](LineMode lines) {
        m_dc.FillRect(kEditArea, kBlack);
        // The return line from (280, 220) to (40, 120) crosses row 150 near x 112. The side at x
        // 280 crosses it too, but outside the 200 pixels counted.
        DrawMarkedPath(m_dc, *m_path, Last(*m_path), {.lineMode = lines});
        return std::ranges::count(m_picture.Row(150).first(200), kRed);
    };
    EXPECT_EQ(leadsBack(LineMode::All), 0);
    SetClosed(*m_path);
    EXPECT_GT(leadsBack(LineMode::None), 0);
    EXPECT_GT(leadsBack(LineMode::AroundSelection), leadsBack(LineMode::None));
}

TEST_F(PathDrawingTest, AMeshLinkCurvesOnceEitherEndIsMarked) {
    const MotionPathPtr below = NewPathNode({40, 220});
    below->up = m_path->down = {80, 0};
    m_path->nextPath = below.get();
    DrawMeshNode(m_dc, *m_path, MeshNodeLook::Links, MeshLinks::ToNextPath);
    EXPECT_TRUE(IsRed({40, 170}));
    EXPECT_FALSE(IsRed({160, 120}));

    MarkCurvedLink(*below);
    DrawMeshNode(m_dc, *m_path, MeshNodeLook::Links, MeshLinks::Both);
    // With handles at (120, 120) and (120, 220), the curve's middle is at x (40 + 3 * 120 + 3 *
    // 120 + 40) / 8 = 100. Rounding may put it at 99.
    EXPECT_TRUE(IsRed({99, 170}) || IsRed({100, 170}));
    EXPECT_TRUE(IsRed({160, 120}));
}

TEST_F(PathDrawingTest, AWireModelShowsTheVisibleEdgesOfEachCopy) {
    BoxModel model{.points = {{{-8, 8, 0}}, {{8, 8, 0}}, {{8, -8, 0}}, {{-8, -8, 0}}},
                   .faces = {{{0, 1, 2, 3}, {true, true, false, true}}},
                   .columns = 2,
                   .spacing = {32, 0}};
    CTransformRecord doubled{.scale = {2, 2, 2}};
    CTransformRecord work;
    CTransformRecord plain = kIdentityTransform;
    DrawBox3D(m_dc, *NewPathNode({}), {.model = &model, .modelTransforms = {&doubled, &work, &plain}});
    EXPECT_TRUE(IsRed({210, 150}));
    EXPECT_TRUE(IsRed({250, 150}));
    EXPECT_FALSE(IsRed({210, 170}));
}

TEST_F(PathDrawingTest, TheProgressBarFills220Pixels) {
    DriveWithoutDialog([&] {
        // The percentages fall while the picture is kept, so a call must also wipe what a longer
        // bar left behind.
        for (const auto& [percent, pixels] : {std::pair{100, 220}, {50, 110}, {0, 0}}) {
            DrawProgress(m_dc, percent, kRed);
            EXPECT_EQ(std::ranges::count(m_picture.Row(113), kRed), pixels);
        }
    });
}

TEST_F(PathDrawingTest, TheProgressIsTheShareOfTheTimeGone) {
    // Over 1200 to 3700 ms.
    for (const auto& [time, percent] :
         {std::pair{1200, 0}, {1201, 0}, {1512, 12}, {3387, 87}, {3699, 99}, {3700, 100}}) {
        // Fractions are dropped: 1512 is 312 of 2500 ms, 12.48 %, and 3699 is 99.96 % but still
        // reads 99. Only the end itself gives 100.
        EXPECT_EQ(ProgressPercent(time, 1200, 3700), percent) << time;
    }
    // Multiplying this time by 100 would overflow 32 bits.
    EXPECT_EQ(ProgressPercent(2'000'000'000, 0, 2'100'000'000), 95);
    // A span without length gives 0 instead of a division by zero.
    EXPECT_EQ(ProgressPercent(500, 500, 500), 0);
}

}  // namespace
}  // namespace lumox::test
