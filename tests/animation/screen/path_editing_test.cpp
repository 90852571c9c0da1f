// What the base of the animation dialogs does, seen through the screen dialog.
#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>

#include "tests/animation/damaged_paths.h"
#include "tests/animation/screen/screen_fixture.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::ElementsAre;
using testing::Pair;

TEST_F(ScreenAnimationTest, OpensANewPathWithTheClipsTimes) {
    m_timeline.EditedNode().time = 500;
    const int result = Edit([&](DialogDriver& dialog) {
        // The clip runs from 500 to 2000 ms. The last field counts quarters of a second here, so
        // 500 ms reads as 02 and the duration of 1500 ms as 01:02.
        EXPECT_EQ(dialog.Text(IDC_START_TIME), "00:00:00:02");
        EXPECT_EQ(dialog.Text(IDC_END_TIME), "00:00:02:00");
        EXPECT_EQ(dialog.Text(IDC_DURATION), "00:00:01:02");
        // The fields count from the frame's corner at (80, 60) in the edit area: the first node at
        // x 40 shows 40 - 80 = -40.
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_X), "-40");
        EXPECT_EQ(dialog.Pixel(kFirstNode), kBlue);
        EXPECT_EQ(dialog.Pixel(kMiddle), kRed);
        EXPECT_EQ(dialog.Pixel(KeyMarker(dialog, 0)), kBlue);
        EXPECT_EQ(dialog.Pixel(KeyMarker(dialog, 100)), kYellow);
        dialog.Click(IDC_SCREEN_HELP);
        EXPECT_THAT(dialog.HelpRequests(), ElementsAre(Pair("lumox.hlp", 1511)));
        dialog.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    // A new screen is 40 by 30 pixels with its node in the middle, so the upper left corner is at
    // (40 - 20, 120 - 15).
    EXPECT_EQ(Node(0).corners[kUpperLeft], (CQuadCorner{{20, 105}, {10, -10}, {-10, 10}}));
    EXPECT_EQ(*Node(1).transform, (CTransformRecord{.scale = {1, 1, 1}, .keyTime = 1}));
    EXPECT_EQ(Node(0).header->startTime, 500);
    EXPECT_EQ(Node(0).header->endTime, 2000);
}

TEST_F(ScreenAnimationTest, CancelLeavesTheHostsRecordsAsTheyWere) {
    // A script that ends without pressing a button counts as Cancel, and the effect that came
    // without a path must leave without one.
    EXPECT_EQ(Edit([](DialogDriver&) {}), 0);
    EXPECT_EQ(m_effect.motionPath, nullptr);

    Edit([](DialogDriver& dialog) { dialog.Click(IDOK); });
    const CPathNode* const stored = m_effect.motionPath;
    QRV_FILTERS second;
    QRV_FILTERS first{.next = &second};
    const Script script = [&](DialogDriver& dialog) {
        // While the dialog is open, the effect hangs at the end of the given filters and the
        // edited node's chain starts with the first of them. Both links must be gone again
        // afterwards, which the last two checks look at.
        EXPECT_EQ(second.next, &m_effect);
        EXPECT_EQ(m_timeline.EditedNode().chain, &first);
        dialog.Drag(kFirstNode, {60, 60});
        // The gravity dialog runs inside the menu command, so its script has to be queued before
        // the command is chosen.
        ExpectDialog([](DialogDriver& gravity) { gravity.Click(IDOK); });
        dialog.ChooseMenu(ID_GRAVITY_PATH);
        EXPECT_EQ(Keys().size(), 6U);
        EXPECT_EQ(Node(0).header->endTime, 2000);
        dialog.Click(IDCANCEL);
    };
    EXPECT_EQ(Edit(script, &first), 0);
    // Comparing the pointer as well as the position shows that Cancel gives back the very same
    // path, and not an equal copy of the edited one.
    ASSERT_EQ(m_effect.motionPath, stored);
    EXPECT_EQ(Point(stored->position), kFirstNode);
    EXPECT_EQ(second.next, nullptr);
    EXPECT_EQ(m_timeline.EditedNode().chain, nullptr);
}

TEST_F(ScreenAnimationTest, OnlyTheEffectsOwnPathIsTakenFromAChainOfPaths) {
    const MotionPathPtr previous = NewDefaultPath();
    const MotionPathPtr next = NewDefaultPath();
    for (const int button : {IDCANCEL, IDOK}) {
        // On the second round this frees the path that Cancel gave back, still linked to its
        // neighbours. They belong to the two pointers above and are used again, so they must
        // survive it.
        FreeMotionPath(m_effect.motionPath);
        m_effect.motionPath = NewDefaultPath().release();
        m_effect.motionPath->prevPath = previous.get();
        m_effect.motionPath->nextPath = next.get();
        const CPathNode* const handedIn = m_effect.motionPath;
        Edit([&](DialogDriver& dialog) {
            // The dialog sees the path alone. Cancel has to restore both links on the path handed
            // in, while OK leaves a path without neighbours.
            EXPECT_EQ(m_effect.motionPath->prevPath, nullptr);
            EXPECT_EQ(m_effect.motionPath->nextPath, nullptr);
            dialog.Click(button);
        });
        if (button == IDOK) {
            EXPECT_EQ(m_effect.motionPath->prevPath, nullptr);
            EXPECT_EQ(m_effect.motionPath->nextPath, nullptr);
        } else {
            ASSERT_EQ(m_effect.motionPath, handedIn);
            EXPECT_EQ(handedIn->prevPath, previous.get());
            EXPECT_EQ(handedIn->nextPath, next.get());
        }
    }
}

TEST_F(ScreenAnimationTest, APathThatCannotBeEditedOpensAsANewOne) {
    for (const DamagedPath& damaged : kDamagedPaths) {
        for (const int button : {IDCANCEL, IDOK}) {
            SCOPED_TRACE(testing::Message() << damaged.damage << ", then " << (button == IDOK ? "OK" : "Cancel"));
            m_effect.motionPath = MakeDamagedPath(damaged).release();
            const CPathNode* const handedIn = m_effect.motionPath;
            // Taken before the dialog opens, so that Cancel can be shown to leave even a damaged
            // path exactly as the host had it.
            const auto before = Fingerprint(handedIn);
            const int result = Edit([&](DialogDriver& dialog) {
                EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_X), "-40");
                // Clearing the keys and going through full screen make the dialog work on the
                // whole path, which must by now be the new one and not the damaged one.
                dialog.Click(IDC_CLEAR_KEYS);
                dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN);
                dialog.FullScreen()->PressKey(VK_ESCAPE);
                dialog.Click(button);
            });
            if (button == IDOK) {
                EXPECT_EQ(result, 1);
                ASSERT_NE(m_effect.motionPath, nullptr);
                EXPECT_EQ(Point(Node(0).position), kFirstNode);
                EXPECT_EQ(Point(Node(1).position), kLastNode);
                EXPECT_EQ(Node(1).next, nullptr);
            } else {
                EXPECT_EQ(result, 0);
                ASSERT_EQ(m_effect.motionPath, handedIn);
                EXPECT_EQ(Fingerprint(handedIn), before);
            }
            // The pointer is emptied as the path is handed over to be freed, so neither the next
            // round nor the end of the test finds a stale one.
            FreeMotionPath(std::exchange(m_effect.motionPath, nullptr));
        }
    }
}

// Until it is built from the rest, a matrix holds whatever its creator left there: the path is the host's all the same.
TEST_F(ScreenAnimationTest, AMatrixThatIsNotANumberIsCarriedThroughTheDialog) {
    // A quiet NaN with bits of its own in the payload, so that a NaN made anew by some calculation
    // would not pass for it.
    constexpr uint32_t kNotANumber = 0x7FC01234;
    m_effect.motionPath = MakeThreeNodePath().release();
    NodeAt(*m_effect.motionPath, 1).transform->matrix[2][1] = std::bit_cast<float>(kNotANumber);
    const int result = Edit([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_X), "20");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(result, 1);
    std::vector<Point> nodes;
    for (const CPathNode& node : Linked(m_effect.motionPath)) nodes.emplace_back(node.position);
    EXPECT_THAT(nodes, ElementsAre(Point{100, 120}, Point{160, 120}, Point{220, 120}));
    // Compared as bits, because a NaN is not equal even to itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(Node(1).transform->matrix[2][1]), kNotANumber);
}

TEST_F(ScreenAnimationTest, EditsAreThereAgainAfterOkAndReopening) {
    Edit([&](DialogDriver& dialog) {
        // The press on the line inserts a node at 50 %, and the same drag then carries it to its
        // new place.
        dialog.Drag(kMiddle, {150, 40});
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_NUMBER), "2");
        EXPECT_EQ(dialog.Text(IDC_CURSOR_PERCENT), "50");
        // Only the key's time moves, from 50 to 29 %. The node stays where it was dropped.
        dialog.Drag(KeyMarker(dialog, 50), KeyMarker(dialog, 29));
        dialog.ChooseMenu(ID_CURVE);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(QuadMapMode{Node(0).header->mode}, QuadMapMode::Patch);
    Edit([&](DialogDriver& dialog) {
        EXPECT_THAT(Keys(), ElementsAre(0, 29, 100));
        EXPECT_TRUE(dialog.Dialog().GetMenu().IsChecked(ID_CURVE));
        dialog.DragSliderTo(IDC_SCREEN_KEY_SLIDER, 40);
        EXPECT_FALSE(dialog.IsVisible(IDC_SCREEN_KEY_ICON));
        // At 40 %, between the keys 29 and 100, the fields still show the second node: 40 - 60 =
        // -20, and for its corner 150 - 20 - 80 = 50.
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_Y), "-20");
        EXPECT_EQ(dialog.Text(IDC_UPPER_LEFT_X), "50");
        EXPECT_EQ(dialog.Pixel({150, 40}), kBlue);
        EXPECT_EQ(dialog.Pixel(KeyMarker(dialog, 29)), kBlue);
    });
}

TEST_F(ScreenAnimationTest, ADragShowsARubberBandAndStopsAtTheEdge) {
    Edit([&](DialogDriver& dialog) {
        dialog.Press(kLastNode);
        dialog.MoveTo({200, 30});
        const CBitmap withBand = dialog.Picture();
        // Halfway between the first node at (40, 120) and the pointer at (200, 30), and thus on
        // the rubber band.
        EXPECT_EQ(dialog.Pixel({120, 75}), kWhite);
        dialog.MoveTo({400, 300});
        EXPECT_EQ(dialog.Pixel({120, 75}), kBlack);
        // The pointer is outside the area of 320 by 240 pixels, so the node stops at the last
        // pixel in each direction.
        EXPECT_EQ(Node(1).position, (Point16{319, 239}));
        dialog.MoveTo({200, 30});
        // Coming back to the same point must give the same picture, pixel for pixel, or the band
        // has left traces on its way.
        EXPECT_TRUE(dialog.Picture() == withBand);
        dialog.Release({200, 30});
        // The corners travel with their node: (200 + 20, 30 + 15).
        EXPECT_EQ(Node(1).corners[kLowerRight].position, (Point16{220, 45}));
    });
}

TEST_F(ScreenAnimationTest, TheOtherVectorFollowsAsTheNodesStyleSays) {
    // The in vector becomes (-20, -7) in all three cases. A symmetric node mirrors it to (20, 7),
    // a smooth one keeps the out vector in line with a length of its own, here twice as long, and
    // a corner leaves it at (10, 0).
    const struct {
        int style;
        Point16 out;
    } cases[] = {
        {IDC_NODE_STYLE_SYMMETRIC, {20, 7}}, {IDC_NODE_STYLE_SMOOTH, {40, 14}}, {IDC_NODE_STYLE_CORNER, {10, 0}}};
    for (const auto& one : cases) {
        Edit([&](DialogDriver& dialog) {
            ExpectDialog([&](DialogDriver& styles) {
                styles.Click(one.style);
                styles.Click(IDOK);
            });
            dialog.DoubleClickAt(kFirstNode);
            dialog.Drag({30, 120}, {20, 113});
            EXPECT_EQ(Node(0).in, (Point16{-20, -7}));
            EXPECT_EQ(Node(0).out, one.out);
        });
    }
}

TEST_F(ScreenAnimationTest, AScaledVectorSaturates) {
    m_effect.motionPath = NewDefaultPath().release();
    Node(0).flags |= kNodeSmooth;
    Node(0).in = {-1, -1};
    Node(0).out = {3000, 3000};
    Edit([&](DialogDriver& dialog) {
        // The press takes the in handle, though it is one pixel from the node. The vector becomes
        // (-40, 80), and an out vector 3000 times as long would be (120000, -240000), so x stops
        // at the upper and y at the lower limit of 16 bits.
        dialog.Drag({39, 119}, {0, 200});
        EXPECT_EQ(Node(0).out, (Point16{INT16_MAX, INT16_MIN}));
    });
}

TEST_F(ScreenAnimationTest, CtrlMovesTheWholePathUnlessItIsHidden) {
    Edit([&](DialogDriver& dialog) {
        dialog.KeyDown(VK_CONTROL);
        dialog.Press({100, 30});
        // The path's shift counts from this first move and not from the press: (111, 51) - (101,
        // 31) gives (10, 20), which takes the first node from (40, 120) to (50, 140).
        dialog.MoveTo({101, 31});
        dialog.MoveTo({111, 51});
        dialog.Release({111, 51});
        dialog.ChooseMenu(ID_SCREEN_SHOW_CURVE);
        // With the curve hidden, the same gesture must leave the path alone. The checks below
        // therefore still find the shift of the first drag only.
        dialog.Drag({100, 30}, {200, 30});
        dialog.KeyUp(VK_CONTROL);
        EXPECT_EQ(dialog.Pixel({170, 140}), kBlack);
        EXPECT_EQ(Node(0).position, (Point16{50, 140}));
        EXPECT_EQ(Node(1).corners[kUpperLeft].position, (Point16{270, 125}));
    });
}

TEST_F(ScreenAnimationTest, APressAnywhereOnTheLineInsertsANodeThere) {
    for (const int x : {100, 160, 200, 230, 250}) {
        Edit([&](DialogDriver& dialog) {
            dialog.ClickAt({x, 120});
            // The new key lies halfway between its neighbours' percentages, wherever on the line
            // the press was. These edits end without OK, so the next one starts with two nodes
            // again.
            EXPECT_THAT(Keys(), ElementsAre(0, 50, 100)) << x;
            EXPECT_EQ(Point(Node(1).position), (Point{x, 120})) << x;
        });
    }
    Edit([&](DialogDriver& dialog) {
        dialog.KeyDown(VK_CONTROL);
        // With Ctrl held, a press on the line inserts nothing but still leaves the second node
        // selected, as the keys checked further down confirm.
        dialog.ClickAt({100, 120});
        dialog.KeyUp(VK_CONTROL);
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_NUMBER), "2");

        // Within reach of the last node's in vector, which is grabbed first.
        dialog.Drag({265, 120}, {265, 100});
        EXPECT_THAT(Keys(), ElementsAre(0, 100));
        // The vector runs from the node at (280, 120) to the pointer at (265, 100).
        EXPECT_EQ(Node(1).in, (Point16{-15, -20}));
    });
}

// A curve's last step, from its sample at 95 % to its end, is drawn and pressed on like the others.
TEST_F(ScreenAnimationTest, APressOnTheLastStepOfACurveInsertsANodeThere) {
    m_effect.motionPath = NewDefaultPath().release();
    // This bends the curve so that its sample at 95 % is near (251, 100). The straight step from
    // there to (280, 120) passes x 265 at about y 110.
    m_effect.motionPath->next->in = {-200, -150};
    Edit([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Pixel({265, 110}), kRed);
        dialog.ClickAt({265, 110});
        EXPECT_THAT(Keys(), ElementsAre(0, 50, 100));
        EXPECT_EQ(Point(Node(1).position), (Point{265, 110}));
    });
}

TEST_F(ScreenAnimationTest, InsertingBetweenCloseKeyFramesIsRefused) {
    Edit([&](DialogDriver& dialog) {
        dialog.ClickAt(kMiddle);
        // Dropped left of the first key, the marker stops at 1 %, as two keys cannot share a
        // percentage.
        dialog.Drag(KeyMarker(dialog, 50), KeyMarker(dialog, 0) - Point{10, 0});
        ExpectMessage("Can't insert addtional node. Adjust key frame percent and try again.");
        // No whole percentage is free between 0 and 1, so the press inserts nothing, and the drag
        // that follows it must not move any node.
        dialog.Drag({100, 120}, {100, 20});
        EXPECT_THAT(Keys(), ElementsAre(0, 1, 100));
        EXPECT_EQ(Point(Node(1).position), kMiddle);
    });
}

TEST_F(ScreenAnimationTest, DeleteRemovesAKeyFrameUnlessAnEditHasTheFocus) {
    Edit([&](DialogDriver& dialog) {
        // The order matters: 160 gets 50 %, then 100 gets 25 % between 0 and 50, and 220 gets 75 %
        // between 50 and 100.
        for (const int x : {160, 100, 220}) dialog.ClickAt({x, 120});
        dialog.Type(IDC_SCREEN_NODE_Y, "60");
        // The edit still has the focus from the typing, so the key belongs to its text and no key
        // frame goes.
        dialog.PressKey(VK_DELETE);
        EXPECT_THAT(Keys(), ElementsAre(0, 25, 50, 75, 100));

        dialog.Press(KeyMarker(dialog, 75));
        // Delete comes while the mouse button is held on the marker. It must end the drag too, or
        // the moves that follow would shift another key to 90 %.
        dialog.PressKey(VK_DELETE);
        dialog.MoveTo(KeyMarker(dialog, 90));
        dialog.Release(KeyMarker(dialog, 90));
        EXPECT_THAT(Keys(), ElementsAre(0, 25, 50, 100));
        // The selection falls back to the key before the deleted one, here the third, at 50 %.
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_NUMBER), "3");

        dialog.Click(IDC_CLEAR_KEYS);
        EXPECT_THAT(Keys(), ElementsAre(0, 100));
        EXPECT_EQ(dialog.Pixel(KeyMarker(dialog, 50)), kRed);
    });
}

TEST_F(ScreenAnimationTest, TypedCoordinatesAreCheckedAndAppliedOnLeaving) {
    Edit([&](DialogDriver& dialog) {
        dialog.Click(IDC_MORE);
        // Return on the button puts the focus into the first field instead of closing the dialog.
        // In a field it applies the value and goes on to the next one.
        dialog.PressKey(VK_RETURN);
        EXPECT_TRUE(dialog.HasFocus(IDC_SCREEN_NODE_X));
        dialog.Type(IDC_SCREEN_NODE_X, "-30\n");
        EXPECT_TRUE(dialog.HasFocus(IDC_SCREEN_NODE_Y));
        // -30 is counted from the frame, so the node goes to 80 - 30 = 50 and takes its corners
        // along: 50 - 20 - 80 = -50.
        EXPECT_EQ(Node(0).position, (Point16{50, 120}));
        EXPECT_EQ(dialog.Text(IDC_UPPER_LEFT_X), "-50");

        dialog.Enter(IDC_LOWER_RIGHT_Y, "-");
        // A lone minus sign is no number, so the field goes back to the corner's old value, 135 -
        // 60 = 75.
        EXPECT_EQ(dialog.Text(IDC_LOWER_RIGHT_Y), "75");
        ExpectMessage("Please enter number between -1000 and 1000!");
        dialog.Enter(IDC_UPPER_LEFT_X, "1001");
        // 1001 is over the limit. What remains is 100, the digits before the one too many, so the
        // corner is at 80 + 100 = 180, while the lower left one has not moved.
        EXPECT_EQ(Node(0).corners[kUpperLeft].position, (Point16{180, 105}));
        EXPECT_EQ(Node(0).corners[kLowerLeft].position, (Point16{30, 135}));
    });
}

TEST_F(ScreenAnimationTest, ASavedPathComesBackWithItsEdgeMode) {
    const std::string file = m_folder.Path("Curved.sa");
    Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_CURVE);
        dialog.ChooseMenu(ID_SCREEN_FLIP_HORIZONTALLY);
        ExpectFileDialog(file);
        dialog.ChooseMenu(ID_SAVE_PATH);

        // A path that cannot be created, so the failure of the save is reported and the dialog
        // goes on.
        ExpectFileDialog("/proc/unwritable.sa");
        ExpectMessage("Fail to save the path file!");
        dialog.ChooseMenu(ID_SAVE_PATH);
    });
    // A file of a single byte ends before its header does. Loading it must fail and leave the new
    // path in place.
    const std::string cut = m_folder.Write("cut.sa", "M");
    Edit([&](DialogDriver& dialog) {
        ExpectFileDialog(cut);
        ExpectMessage("Not valid file!");
        dialog.ChooseMenu(ID_SCREEN_LOAD_PATH);
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_X), "-40");

        // Moves the selection to the last key, so that the reset to the first one by a successful
        // load can be seen.
        dialog.DragSliderToEnd(IDC_SCREEN_KEY_SLIDER);
        ExpectFileDialog(file);
        dialog.ChooseMenu(ID_SCREEN_LOAD_PATH);
        // Flipping mirrored the path in the width of 320: the first node went from x 40 to 280,
        // which the field shows as 280 - 80 = 200.
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_X), "200");
        EXPECT_EQ(dialog.Text(IDC_CURSOR_PERCENT), "0");
        EXPECT_EQ(dialog.Pixel(kLastNode), kBlue);
        EXPECT_TRUE(dialog.Dialog().GetMenu().IsEnabled(ID_CIRCLE));
        dialog.Click(IDOK);
    });
    EXPECT_EQ(QuadMapMode{Node(0).header->mode}, QuadMapMode::Patch);
}

TEST_F(ScreenAnimationTest, APathFileThatEndsBeforeItStartsIsRefused) {
    const std::string file = m_folder.Path("backwards.sa");
    Edit([&](DialogDriver& dialog) {
        ExpectFileDialog(file);
        dialog.ChooseMenu(ID_SAVE_PATH);
    });
    // The header's start time, then its end: 6000 and 2000 ms.
    std::vector<uint8_t> bytes = m_folder.Read("backwards.sa");
    // The two times follow the first byte as 32-bit numbers, lowest byte first: 0x1770 is 6000 and
    // 0x07D0 is 2000. The rest of the file stays valid, so nothing but their order can be the
    // reason for the refusal.
    std::ranges::copy(std::array<uint8_t, 8>{0x70, 0x17, 0, 0, 0xD0, 0x07, 0, 0}, bytes.begin() + 1);
    m_folder.Write("backwards.sa", bytes);

    Edit([&](DialogDriver& dialog) {
        // An edit made before the load, to show that a refused file replaces neither the nodes nor
        // the times of the path at hand.
        dialog.Drag(kFirstNode, {60, 60});
        ExpectFileDialog(file);
        ExpectMessage("Not valid file!");
        dialog.ChooseMenu(ID_SCREEN_LOAD_PATH);
        EXPECT_EQ(dialog.Text(IDC_DURATION), "00:00:02:00");
        EXPECT_EQ(Node(0).position, (Point16{60, 60}));
    });
}

TEST_F(ScreenAnimationTest, ThePreferenceChoosesWhichMarkersAreDrawn) {
    // The flags are the pixels sampled below: the first node's in handle at x 30, the squares of
    // the middle and last nodes at 160 and 280, and the last node's in handle at 270.
    const struct {
        int choice;
        bool firstHandle, middleSquare, lastSquare, lastHandle;
    } cases[] = {
        {IDC_DRAW_ALL_VECTORS, true, true, true, true},  {IDC_DRAW_SELECTED_VECTORS, true, true, true, false},
        {IDC_DRAW_NO_VECTORS, false, true, true, false}, {IDC_DRAW_END_NODES, false, false, true, false},
        {IDC_DRAW_NO_NODES, false, false, false, false},
    };
    Edit([&](DialogDriver& dialog) {
        dialog.ClickAt(kMiddle);
        // Selects the first node again after the click that inserted the middle one. The last node
        // is then not selected, which tells the choice of all vectors from that of the selected
        // ones.
        dialog.ClickAt(kFirstNode);
        const auto isMarked = [&](int x) { return dialog.Pixel({x, 119}) == kWhite; };
        for (const auto& one : cases) {
            ExpectDialog([&](DialogDriver& preference) {
                preference.Click(one.choice);
                preference.Click(IDOK);
            });
            dialog.ChooseMenu(ID_PREFERENCE);
            EXPECT_THAT((std::array{isMarked(30), isMarked(160), isMarked(280), isMarked(270)}),
                        ElementsAre(one.firstHandle, one.middleSquare, one.lastSquare, one.lastHandle));
        }
    });
}

TEST_F(ScreenAnimationTest, FullScreenEditsAtTwiceTheScale) {
    Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN);
        WindowDriver screen = dialog.FullScreen().value();
        EXPECT_EQ(screen.Pixel({80, 240}), kBlue);
        // In full screen the coordinates are doubled. The new node ends at (321, 401) with its
        // upper left corner at (281, 371), so the pixel checked next is on the screen's top edge.
        screen.Drag({320, 240}, {321, 401});
        EXPECT_EQ(screen.Pixel({300, 371}), kMagenta);

        // The right button switches from editing the path to editing the corners, so the next drag
        // takes the corner and leaves the node.
        screen.RightClickAt({5, 5});
        screen.Drag({281, 371}, {200, 300});
        screen.PressKey(VK_ESCAPE);
        EXPECT_FALSE(dialog.FullScreen());
        // Halving drops the odd pixel: (321, 401) becomes (160, 200).
        EXPECT_EQ(Node(1).position, (Point16{160, 200}));
        EXPECT_EQ(Node(1).corners[kUpperLeft].position, (Point16{100, 150}));
        EXPECT_EQ(dialog.Text(IDC_EDIT_CURVE), "Edit Corners");
        EXPECT_EQ(dialog.Text(IDC_SCREEN_NODE_Y), "140");
    });
}

TEST_F(ScreenAnimationTest, FullScreenGivesBackWhatWasNotEditedThere) {
    // Values that a file may hold, or that smoothing may have pushed to the limit, and that cannot be doubled.
    MotionPathPtr path = NewDefaultPath();
    std::ranges::for_each(Linked(path.get()), ResetScreen);
    // Doubled, 20000 and -16385 would be 40000 and -32770, both outside 16 bits. Halving a clamped
    // value would not give back the old one, so the path must recover its own coordinates.
    path->position = {20000, -16385};
    path->out = {32767, -32768};
    path->up = {16384, 5};
    path->corners[kUpperLeft].vec1 = {-32768, 32767};
    path->corners[kLowerRight].position = {16385, 17};
    m_effect.motionPath = path.release();
    // A copy to compare with, since the effect's own path is replaced by what the dialog stores.
    const MotionPathPtr before = CloneMotionPath(m_effect.motionPath);
    const auto coordinates = [](const CPathNode& node) {
        return std::tuple(node.position, node.in, node.out, node.up, node.down, node.corners);
    };

    Edit([&](DialogDriver& dialog) {
        dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN);
        dialog.FullScreen()->PressKey(VK_ESCAPE);
        dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN);
        // The second visit edits the last node alone: 581 / 2 gives 290, and its corner goes from
        // 260 to 270. The first node's extreme values have to come through this visit as well.
        dialog.FullScreen()->Drag({560, 240}, {581, 240});
        dialog.FullScreen()->PressKey(VK_ESCAPE);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(coordinates(Node(0)), coordinates(*before));
    EXPECT_EQ(Node(1).position, (Point16{290, 120}));
    EXPECT_EQ(Node(1).corners[kUpperLeft], (CQuadCorner{{270, 105}, {10, -10}, {-10, 10}}));
}

TEST_F(ScreenAnimationTest, EveryWayOutOfFullScreenHalvesThePathOnce) {
    // Closing the window, choosing the menu item again, clicking in the dialog behind, and
    // pressing OK with the full screen still open.
    const Script waysOut[] = {
        [](DialogDriver& dialog) { dialog.FullScreen()->Close(); },
        [](DialogDriver& dialog) { dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN); },
        [](DialogDriver& dialog) {
            dialog.ClickAt({5, 5});
        },
        [](DialogDriver&) {},
    };
    for (const Script& wayOut : waysOut) {
        Edit([&](DialogDriver& dialog) {
            dialog.ChooseMenu(ID_SCREEN_FULL_SCREEN);
            wayOut(dialog);
            dialog.Click(IDOK);
        });
        // A path not halved would have its last node at x 560, and one halved twice at 140. OK
        // stores the path for the next round, so an error would also carry over.
        EXPECT_EQ(Point(Node(1).position), kLastNode);
        EXPECT_EQ(Node(0).corners[kUpperLeft], (CQuadCorner{{20, 105}, {10, -10}, {-10, 10}}));
    }
}

}  // namespace
}  // namespace lumox::test
