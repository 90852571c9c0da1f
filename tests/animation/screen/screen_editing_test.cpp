/*
 * Checks how a node's screen is edited by its four corners: dragging and snapping, curve handles,
 * rotation, resizing and the box. The dialog tests act through Edit and compare the corners stored
 * in the path, whose coordinates belong to the edit area, while the dialog's fields count from the
 * frame at (80, 60). The last two tests call the geometry directly, without a dialog, for the
 * shapes and for the order of the box's projected points.
 */
#include "animation/screen/screen_patch.h"
#include "animation/screen/screen_pose.h"
#include "tests/animation/screen/screen_fixture.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::ElementsAre;

TEST_F(ScreenAnimationTest, CornersSnapOnlyWithinSixPixels) {
    Edit([&](DialogDriver& dialog) {
        // The right button switches to editing corners. It is pressed at the frame's own corner,
        // which is why the mouse position reads 0.
        dialog.RightClickAt({80, 60});
        EXPECT_EQ(dialog.Text(IDC_MOUSE_X), "0");
        dialog.Click(IDC_SNAP_CORNER);
        dialog.Drag({20, 105}, {26, 112});
        // In x the corner is 6 pixels away from 20 and snaps back to it. In y it is 7 away from
        // 105, so it stays at 112, shown as 112 - 60 = 52.
        EXPECT_EQ(Node(0).corners[kUpperLeft].position, (Point16{20, 112}));
        EXPECT_EQ(dialog.Text(IDC_UPPER_LEFT_Y), "52");

        // Neither the path nor, with straight edges, a handle can be picked.
        const Screen before = Node(0).corners;
        dialog.Drag(kFirstNode, {90, 90});
        dialog.Drag({10, 122}, {90, 90});
        EXPECT_EQ(Node(0).corners, before);
    });
}

TEST_F(ScreenAnimationTest, EachCornerKeepsToItsOwnStyle) {
    Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_CURVE);
        dialog.Click(IDC_EDIT_CURVE);
        ExpectDialog([](DialogDriver& style) {
            style.Click(IDC_CURVE_STYLE_SYMMETRIC);
            style.Click(IDC_CURVE_STYLE_ALL);
            style.Click(IDOK);
        });
        dialog.DoubleClickAt({24, 101});
        dialog.Drag({10, 115}, {8, 110});
        // The dragged handle is at (8, 110) - (20, 105) = (-12, 5), and the symmetric style
        // mirrors it into the other vector.
        EXPECT_EQ(Node(0).corners[kUpperLeft], (CQuadCorner{{20, 105}, {12, -5}, {-12, 5}}));

        dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN);
        WindowDriver screen = dialog.FullScreen().value();
        screen.Drag({60, 290}, {80, 290});
        // Doubled, the corner is at (40, 210) and its handle at (64, 200). Dropped at (80, 210),
        // the vector is (40, 0), which is halved to (20, 0) on leaving and mirrored to (-20, 0).
        screen.Drag({64, 200}, {80, 210});
        screen.PressKey(VK_ESCAPE);
        EXPECT_EQ(Node(0).corners[kLowerLeft], (CQuadCorner{{20, 135}, {-20, -10}, {10, 10}}));
        EXPECT_EQ(Node(0).corners[kUpperLeft], (CQuadCorner{{20, 105}, {20, 0}, {-20, 0}}));
    });
}

TEST_F(ScreenAnimationTest, TheRotationSlidersTurnTheScreenAboutItsNode) {
    Edit([&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsVisible(IDC_DEGREES_SLIDER));
        dialog.Click(IDC_MORE);
        EXPECT_THAT(dialog.LayoutFaults(), testing::IsEmpty());
        dialog.DragSliderTo(IDC_DEGREES_SLIDER, 25);
        dialog.DragSliderToStart(IDC_TURNS_SLIDER);
        // Ten turns back and 90 degrees forward: -3600 + 90. Whole turns do not change the shape,
        // so the corners show a quarter turn, which takes the offset (-20, -15) to (-15, 20).
        EXPECT_EQ(dialog.Text(IDC_TOTAL_DEGREES), "-3510");
        EXPECT_EQ(Node(0).corners[kUpperLeft], (CQuadCorner{{25, 140}, {-10, -10}, {10, 10}}));

        // Half of that lies between two steps of the slider, and is shown as it is.
        dialog.ClickAt(kMiddle);
        dialog.ClickAt({220, 120});
        // The middle node gets half of -3510, which is -1755, and the one between it and the
        // unturned last node half of that, cut to -877. That is -3 * 360 + 203.
        EXPECT_EQ(dialog.Text(IDC_TOTAL_DEGREES), "-877");
        EXPECT_EQ(dialog.Text(IDC_TURNS), "-3");
        EXPECT_EQ(dialog.Text(IDC_DEGREES), "203");
    });
}

TEST_F(ScreenAnimationTest, FitResizeAndNoMotionChangeTheSelectedScreen) {
    Edit([&](DialogDriver& dialog) {
        dialog.Click(IDC_MORE);
        dialog.Click(IDC_FIT_TO_SCREEN);
        dialog.SelectText(IDC_RESIZE_CORNERS, "200 %");
        // The second doubling brings two corners beyond the limit, and the message comes once for
        // each of them.
        for (int corner = 0; corner < 2; ++corner) ExpectMessage("Scale too large!");
        dialog.SelectText(IDC_RESIZE_CORNERS, "200 %");
        dialog.Click(IDC_NO_MOTION);
        EXPECT_EQ(Point(Node(1).position), kFirstNode);
        EXPECT_EQ(Node(1).in, Point16{});
        // Resizing works from the node at (40, 120). The upper left corner goes from (80, 60) to
        // (120, 0) and then to (200, -120). The lower right one gets to (440, 240) and stays
        // there, as the next step to (840, 360) is refused.
        EXPECT_EQ(Node(1).corners[kUpperLeft].position, (Point16{200, -120}));
        EXPECT_EQ(Node(1).corners[kLowerRight].position, (Point16{440, 240}));
    });
}

TEST_F(ScreenAnimationTest, ABoxOpensFromStoredDataAndStaysABox) {
    m_effect.motionPath = NewDefaultPath().release();
    Node(0).header->mode = static_cast<int16_t>(QuadMapMode::BoxFiltered);
    Node(0).position = Point16::Saturated(kMiddle);
    Node(0).transform->rotation = {};
    Edit([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Pixel({150, 95}), RGB(0, 255, 128));
        dialog.ChooseMenu(ID_SHOW_CLIP);
        EXPECT_EQ(dialog.Pixel({150, 110}), kRed);
        dialog.Open(IDC_MORE, [](DialogDriver& faces) { faces.Click(IDOK); });

        // Puts the front face into the plane of the eye.
        Node(0).transform->scale.z = 5;
        dialog.ChooseMenu(ID_SHOW_CLIP);
        dialog.Click(IDOK);
    });
    // The box survives the dialog, but without the movie quality chosen its filtered mapping is
    // stored as the nearest one.
    EXPECT_EQ(QuadMapMode{Node(0).header->mode}, QuadMapMode::BoxNearest);
}

TEST(ScreenShapeTest, ShapesFitTheBoundingBoxOfTheCorners) {
    const auto shaped = [](ScreenShape shape, Size size) {
        Screen screen{};
        PlaceCorners(screen, Rect::At({1000, 0}, size));
        // Swaps two opposite corners, so that the result can be right only if it comes from the
        // bounding box and not from the corners' old order.
        std::swap(screen[0], screen[2]);
        ApplyShape(screen, shape);
        return screen;
    };
    EXPECT_THAT(
        shaped(ScreenShape::Circle, {100, 60}),
        ElementsAre(CQuadCorner{{1028, 8}, {11, -11}, {-11, 11}}, CQuadCorner{{1028, 52}, {-11, -11}, {11, 11}},
                    CQuadCorner{{1072, 52}, {-11, 11}, {11, -11}}, CQuadCorner{{1072, 8}, {11, 11}, {-11, -11}}));
    EXPECT_THAT(shaped(ScreenShape::Ellipse, {120, 100}),
                ElementsAre(CQuadCorner{{1020, 30}, {26, -6}, {-6, 6}}, CQuadCorner{{1020, 70}, {-6, -6}, {26, 6}},
                            CQuadCorner{{1100, 70}, {-26, 6}, {6, -6}}, CQuadCorner{{1100, 30}, {6, 6}, {-26, -6}}));
    EXPECT_EQ(shaped(ScreenShape::Rectangle, {120, 100})[kLowerRight], (CQuadCorner{{1120, 100}}));
    EXPECT_EQ(EstimatePatchGrid(PatchOf(shaped(ScreenShape::Rectangle, {120, 100}))), (Point{170, 160}));
    // A shape without any size still gets a grid of 4 by 4 and not an empty one.
    EXPECT_EQ(EstimatePatchGrid(PatchOf(shaped(ScreenShape::Circle, {}))), (Point{4, 4}));
}

TEST(ScreenShapeTest, TheBoxIsProjectedInTheMappersOrder) {
    const QuadParams params = FillMappingRecord(PoseAt(*NewPathNode({160, 120})), EdgeMode::Face);
    std::vector<Point> points;
    for (size_t i = 0; i < QuadParams::kPointCount; ++i) points.push_back(params.GetPoint(i));
    // The larger front face comes first, clockwise from its upper left corner, then the back face
    // in the same order. Both are centred on the node at (160, 120), 25 and 16 pixels to each
    // side.
    EXPECT_THAT(points, ElementsAre(Point{135, 95}, Point{185, 95}, Point{185, 145}, Point{135, 145}, Point{144, 104},
                                    Point{176, 104}, Point{176, 136}, Point{144, 136}));
}

}  // namespace
}  // namespace lumox::test
