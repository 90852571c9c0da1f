/*
 * Drives the dialog for cel animations as a user would and checks the pixels, the fields and the
 * records it leaves in the effect. The fixture makes a clip, four cel files and an effect;
 * GiveEffectCels adds a path when a test needs an existing one, and Edit opens the dialog, runs a
 * script in it and returns its answer. Messages and nested dialogs have to be announced before the
 * step that raises them. Flat, distinct colours let a single pixel tell which cel or which half of
 * the clip is shown.
 */
#include <filesystem>

#include "animation/pathanim.h"
#include "motionpath/cels/cel_set.h"
#include "platform/ui/file_dialog.h"
#include "resources/pathanim/cel_ids.h"
#include "resources/pathanim/cel_picker_ids.h"
#include "resources/pathanim/path_ids.h"
#include "standins/host/core/timeline.h"
#include "tests/animation/damaged_paths.h"
#include "tests/animation/mapper/frames.h"
#include "tests/support/media_files.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::ElementsAre;
using testing::Pair;

constexpr COLORREF kEarly = RGB(10, 60, 110);
constexpr COLORREF kLate = RGB(110, 60, 10);
constexpr COLORREF kCelColors[] = {kGreen, kYellow, kCyan, kMagenta};

// Clear of the path, its markers and the guides.
constexpr Point kInClip{200, 75};
// Within a cel of 40 by 28 centred on the node, which reaches 20 to the side and 14 up.
constexpr Point kBesideNode{10, -10};

// Where the cel picker opens, for as long as it lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder) { std::filesystem::current_path(folder); }
    // A copy would set the folder back a second time.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    // In the tests this object is local, so the process leaves the folder before the fixture's
    // members are destroyed.
    ~WorkingFolder() { std::filesystem::current_path(m_before); }

private:
    // Initialised before the constructor's body runs, and so still the old folder.
    std::filesystem::path m_before = std::filesystem::current_path();
};

// A clip of four seconds at 30 frames a second that changes colour halfway, and four cels of one colour each.
class CelDialogTest : public testing::Test {
protected:
    CelDialogTest() {
        std::vector<COLORREF> frames(60, kEarly);
        // Resizing fills only the 60 new places, which leaves frames 0 to 59 early and 60 to 119
        // late.
        frames.resize(120, kLate);
        timeline.AddClip(MakeFlatMovie(folder, "clip.avi", frames, {16, 12}, 30));
        for (const COLORREF color : kCelColors)
            files.push_back(MakeFlatStill(folder, "cel" + std::to_string(files.size()) + ".bmp", color));
    }

    // From (100, 120) through (160, 120) to (220, 120) at an even pace, with each cel shown for three frames.
    void GiveEffectCels() {
        // The middle node lies at 60 of the path's 120 pixels and has its key at 50 percent, which
        // makes the pace even.
        MotionPathPtr path = NewFirstNode({100, 120}, kIdentityTransform, 20);
        CPathNode& middle = InsertNodeAfter(*path, NewPathNode({160, 120}, 0, kIdentityTransform, 20));
        SetKeyPercent(middle, 50);
        SetKeyPercent(InsertNodeAfter(middle, NewPathNode({220, 120}, kNodeLast, kIdentityTransform, 20)), 100);
        *path->header = {.mode = 3, .celWidth = 40, .celHeight = 28, .keyColor = kWhite, .celCount = 4};
        // Released, because from here on the effect owns the path; the same goes for the cels
        // below.
        effect->motionPath = path.release();
        effect->textItems = MakeCelList(files).release();
    }

    int Edit(const Script& script) {
        // Neither of the two answers, so a call that did not get to return one cannot pass for OK
        // or Cancel.
        int result = -1;
        Drive([&] { result = INITANIMCELL(&timeline.GetProject(), &timeline.EditedNode(), effect.get(), nullptr); },
              script);
        return result;
    }

    const PathHeader& Header() const { return *effect->motionPath->header; }

    // First the number of repeats, then the frames per cel.
    static std::pair<std::string, std::string> Speed(const DialogDriver& dialog) {
        return {dialog.Text(IDC_CEL_REPEAT), dialog.Text(IDC_FRAMES_PER_CEL)};
    }
    static void StartQuickPlay(DialogDriver& dialog) {
        dialog.Open(IDC_CEL_QUICK_PLAY, [](DialogDriver& options) { options.Click(IDOK); });
    }

    // Declared first and so destroyed last, after the timeline whose clip lies in it.
    TempFolder folder;
    host::Timeline timeline;
    std::vector<std::string> files;
    FilterChainPtr effect{new QRV_FILTERS{.code = EffectCode::CelAnimation}};
};

TEST_F(CelDialogTest, NewEffectNeedsCelsAndKeepsThem) {
    const WorkingFolder working(folder.Path());
    const int result = Edit([&](DialogDriver& dialog) {
        // With no cels there is no speed to set.
        EXPECT_FALSE(dialog.IsEnabled(IDC_FRAMES_PER_CEL));
        ExpectMessage("No bitmaps attached!");
        dialog.Click(IDOK);
        ExpectMessage("No bitmap attached!");
        dialog.Click(IDC_CEL_QUICK_PLAY);

        // The picker lists the working folder, so the plain names suffice. The cels are taken in
        // reverse to show that the order of picking is kept.
        dialog.Open(IDC_ATTACH_CEL, [](DialogDriver& picker) {
            picker.DoubleClickItem(IDC_FILE_LIST, "cel1.bmp");
            picker.DoubleClickItem(IDC_FILE_LIST, "cel0.bmp");
            picker.Click(IDOK);
        });
        // The clip's 120 frames divided by two cels of one frame each make 60 repeats.
        EXPECT_THAT(Speed(dialog), Pair("60", "1"));
        // Yellow is the colour of cel1, the first one picked, on the new path's first node.
        EXPECT_EQ(dialog.Pixel(Point{40, 120} + kBesideNode), kYellow);
        dialog.Enter(IDC_FRAMES_PER_CEL, "5");
        dialog.Click(IDOK);
    });

    ASSERT_EQ(result, 1);
    EXPECT_THAT(CelFilesOf(effect->textItems), ElementsAre(files[1], files[0]));
    // The list is linked both ways, so the second item must point back at the first.
    EXPECT_EQ(effect->textItems->next->prev, effect->textItems);
    EXPECT_THAT((std::array{Header().mode, Header().celWidth, Header().celHeight, Header().celCount}),
                ElementsAre(5, 40, 28, 2));
    Edit([](DialogDriver& dialog) {
        // The header's mode holds the 5 frames per cel, and 120 / (2 * 5) gives 12 repeats.
        EXPECT_THAT(Speed(dialog), Pair("12", "5"));
        dialog.Open(IDC_ATTACH_CEL, [](DialogDriver& picker) { picker.Click(IDCANCEL); });
        EXPECT_THAT(Speed(dialog), Pair("12", "5"));
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelDialogTest, CancelGivesBackThePathAndTheCels) {
    GiveEffectCels();
    // The pointers are kept as well as the contents: after Cancel the effect must hold the very
    // nodes and items it came with, not copies.
    const CPathNode* path = effect->motionPath;
    const CTextItem* cels = effect->textItems;
    const int result = Edit([](DialogDriver& dialog) {
        dialog.Drag({100, 120}, {90, 30});
        dialog.Open(IDC_ATTACH_CEL, [](DialogDriver& picker) {
            picker.Select(IDC_COLLECTED_CELS, 0);
            picker.Click(IDC_REMOVE_CEL);
            picker.Click(IDOK);
        });
        dialog.Click(IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    // Assertions, because the lines below read through the old pointers, which would be unsound if
    // the effect held others.
    ASSERT_EQ(effect->motionPath, path);
    ASSERT_EQ(effect->textItems, cels);
    EXPECT_EQ(path->position, (Point16{100, 120}));
    EXPECT_EQ(CelFilesOf(cels), files);
}

// The new path starts without cels, so OK takes one first. The host's path and cels are then freed, once.
TEST_F(CelDialogTest, APathThatCannotBeEditedOpensAsANewOne) {
    const WorkingFolder working(folder.Path());
    for (const DamagedPath& damaged : kDamagedPaths) {
        for (const int button : {IDCANCEL, IDOK}) {
            SCOPED_TRACE(testing::Message() << damaged.damage << ", then " << (button == IDOK ? "OK" : "Cancel"));
            // Each round starts from a fresh effect, since the one before may have replaced or
            // edited its path and cels.
            effect.reset(new QRV_FILTERS{.code = EffectCode::CelAnimation});
            effect->motionPath = MakeDamagedPath(damaged).release();
            effect->textItems = MakeCelList(files).release();
            const CPathNode* const path = effect->motionPath;
            const CTextItem* const cels = effect->textItems;
            // Taken before the dialog opens, so that any write to the damaged path shows after
            // Cancel.
            const auto before = Fingerprint(path);
            const int result = Edit([&](DialogDriver& dialog) {
                // The field counts from 80, so -40 is the new path's first node at 40.
                EXPECT_EQ(dialog.Text(IDC_CEL_NODE_X), "-40");
                EXPECT_FALSE(dialog.IsEnabled(IDC_FRAMES_PER_CEL));
                // Clearing the keys and going to full screen both use the path, so they must work
                // on the new one.
                dialog.Click(IDC_CLEAR_KEYS);
                dialog.ChooseMenu(ID_CEL_FULL_SCREEN);
                dialog.FullScreen()->PressKey(VK_ESCAPE);
                if (button == IDOK) {
                    dialog.Open(IDC_ATTACH_CEL, [](DialogDriver& picker) {
                        picker.DoubleClickItem(IDC_FILE_LIST, "cel1.bmp");
                        picker.Click(IDOK);
                    });
                }
                dialog.Click(button);
            });
            if (button == IDOK) {
                EXPECT_EQ(result, 1);
                ASSERT_NE(effect->motionPath, nullptr);
                // Checked before the walk below, which follows the links of the path.
                EXPECT_TRUE(IsSoundPath(*effect->motionPath));
                std::vector<Point> nodes;
                for (const CPathNode& node : Linked(effect->motionPath)) nodes.emplace_back(node.position);
                // The two nodes of a new path, with nothing taken over from the damaged one.
                EXPECT_THAT(nodes, ElementsAre(Point{40, 120}, Point{280, 120}));
                // Just the cel picked in the dialog; the four from the host are gone with their
                // path.
                EXPECT_THAT(CelFilesOf(effect->textItems), ElementsAre(files[1]));
            } else {
                EXPECT_EQ(result, 0);
                ASSERT_EQ(effect->motionPath, path);
                ASSERT_EQ(effect->textItems, cels);
                EXPECT_EQ(Fingerprint(path), before);
                EXPECT_EQ(CelFilesOf(cels), files);
            }
        }
    }
}

TEST_F(CelDialogTest, PictureFollowsTheSelectedNode) {
    GiveEffectCels();
    Edit([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Pixel(kInClip), kEarly);
        // Outside the clip there is only black.
        EXPECT_EQ(dialog.Pixel({20, 20}), kBlack);
        EXPECT_EQ(dialog.Pixel(Point{100, 120} + kBesideNode), kCelColors[0]);

        dialog.DragSliderTo(IDC_CEL_KEY_SLIDER, 50);
        // The middle node has its key at 50, so the slider selects it.
        EXPECT_EQ(dialog.Text(IDC_CEL_NODE_NUMBER), "2");
        // The cel has moved on with the selection, and the clip shows where it was.
        EXPECT_EQ(dialog.Pixel(Point{100, 120} + kBesideNode), dialog.Pixel(kInClip));
        EXPECT_EQ(dialog.Pixel(Point{160, 120} + kBesideNode), kCelColors[2]);

        dialog.Enter(IDC_CEL_NODE_Y, "-30");
        // The vertical field counts from 60, which puts the node at 30 on the screen.
        EXPECT_EQ(dialog.Pixel(Point{160, 30} + kBesideNode), kCelColors[2]);
        dialog.ChooseMenu(ID_SHOW_CEL);
        EXPECT_FALSE(dialog.Dialog().GetMenu().IsChecked(ID_SHOW_CEL));
        // This point lies outside the clip, so without the cel it is black.
        EXPECT_EQ(dialog.Pixel(Point{160, 30} + kBesideNode), kBlack);

        dialog.DragSliderToEnd(IDC_CEL_KEY_SLIDER);
        EXPECT_EQ(dialog.Pixel(kInClip), kLate);
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelDialogTest, InsertedNodeTakesTheMeanOfItsNeighboursScreens) {
    GiveEffectCels();
    CPathNode& first = *effect->motionPath;
    CPathNode& second = *first.next;
    first.corners = {{{{80, 105}, {10, -10}, {-10, 10}},
                      {{80, 135}, {-10, -10}, {10, 10}},
                      {{120, 135}, {-10, 10}, {10, -10}},
                      {{120, 105}, {10, 10}, {-10, -10}}}};
    second.corners = {{{{141, 97}, {8, -14}, {-6, 12}},
                       {{137, 139}, {-12, -8}, {6, 14}},
                       {{181, 143}, {-8, 12}, {14, -6}},
                       {{183, 101}, {12, 8}, {-10, -12}}}};
    // The turn sets the case apart from a plain mean. The first corners lie (-20, -15) and (-19,
    // -23) from their nodes, and the plain mean about (130, 120) would be (110.5, 101), not the
    // (112, 102) expected below.
    second.transform->rotation.z = 0.5F;
    Edit([](DialogDriver& dialog) {
        // A click on the path inserts a node. This one is midway between 100 and 160, so both
        // neighbours count equally and its rotation is half of 0.5.
        dialog.ClickAt({130, 120});
        dialog.Click(IDOK);
    });
    // Each neighbour's corners as that neighbour is turned, their mean turned by the new node's rotation of 0.25.
    const CPathNode& inserted = *effect->motionPath->next;
    EXPECT_EQ(inserted.position, (Point16{130, 120}));
    EXPECT_THAT(inserted.corners,
                ElementsAre(CQuadCorner{{112, 102}, {9, -12}, {-8, 11}}, CQuadCorner{{109, 136}, {-11, -9}, {7, 11}},
                            CQuadCorner{{148, 138}, {-8, 12}, {12, -7}}, CQuadCorner{{151, 104}, {11, 9}, {-9, -11}}));
}

TEST_F(CelDialogTest, CelIsUprightAndCutOutByItsKeyColor) {
    // Its upper half is nearly white.
    folder.Write("cel0.bmp",
                 EncodeBmpFile(MakeFrame({4, 4}, [](int, int y) { return y < 2 ? kGreen : RGB(240, 255, 245); })));
    GiveEffectCels();
    Edit([](DialogDriver& dialog) {
        // The key is pure white, yet (240, 255, 245) is cut out too and lets the clip through. The
        // green stays below the node, which a cel drawn upside down would put above it.
        EXPECT_EQ(dialog.Pixel({110, 110}), kEarly);
        EXPECT_EQ(dialog.Pixel({110, 130}), kGreen);
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelDialogTest, SpeedFieldsFillTheEffectTogether) {
    GiveEffectCels();
    Edit([](DialogDriver& dialog) {
        // The two fields are bound by the clip's length: 4 cels * 3 frames * 10 repeats = 120
        // frames.
        EXPECT_THAT(Speed(dialog), Pair("10", "3"));
        dialog.Enter(IDC_CEL_REPEAT, "5");
        // Changing one field recomputes the other: 120 / (4 * 5) = 6.
        EXPECT_THAT(Speed(dialog), Pair("5", "6"));

        ExpectMessage("Invalid data!");
        dialog.Enter(IDC_FRAMES_PER_CEL, "0");
        EXPECT_THAT(Speed(dialog), Pair("5", "6"));
        // An empty field leaves both values as they were.
        dialog.Enter(IDC_FRAMES_PER_CEL, "");
        EXPECT_THAT(Speed(dialog), Pair("5", "6"));
        ExpectMessage("Number too large!");
        // Four cels of 31 frames would take 124, more than the clip's 120, so 30 is the most that
        // fits. Afterwards the fields show 10 and 3, the speed at opening, rather than the 5 and 6
        // from before.
        dialog.Enter(IDC_FRAMES_PER_CEL, "31");
        EXPECT_THAT(Speed(dialog), Pair("10", "3"));
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelDialogTest, StoredSettingsOfZeroAreRepaired) {
    GiveEffectCels();
    *effect->motionPath->header = {};
    Edit([](DialogDriver& dialog) { dialog.Click(IDOK); });
    // One frame per cel and a width of 160 stand in for the zeros, and the count again agrees with
    // the four files in the list.
    EXPECT_THAT((std::array{Header().mode, Header().celWidth, Header().celCount}), ElementsAre(1, 160, 4));
}

TEST_F(CelDialogTest, SavedPathComesBackWithItsCelsButNotItsTimes) {
    GiveEffectCels();
    Edit([&](DialogDriver& dialog) {
        dialog.Enter(IDC_FRAMES_PER_CEL, "2");
        // Given without an extension; the file is read back below as walk.ca.
        ExpectFileDialog(folder.Path("walk"));
        dialog.ChooseMenu(ID_SAVE_PATH);
        // The path has already been written to its file, so cancelling the dialog does not undo
        // the save.
        dialog.Click(IDCANCEL);
    });

    effect.reset(new QRV_FILTERS{.code = EffectCode::CelAnimation});
    // Halves the clip to two seconds, or 60 frames, so that times taken from the saved path would
    // show.
    timeline.EditedNode().next->time = 2000;
    Edit([&](DialogDriver& dialog) {
        ExpectFileDialog(folder.Write("bad.ca", "M"));
        ExpectMessage("Not valid file!");
        dialog.ChooseMenu(ID_CEL_LOAD_PATH);
        // After a file that is refused the new path is still there.
        EXPECT_EQ(dialog.Text(IDC_CEL_NODE_X), "-40");

        ExpectFileDialog(folder.Path("walk.ca"));
        dialog.ChooseMenu(ID_CEL_LOAD_PATH);
        // The saved path's first node, at 100 on the screen.
        EXPECT_EQ(dialog.Text(IDC_CEL_NODE_X), "20");
        // The two frames per cel come from the file, while the repeats are worked out for the
        // shorter clip: 60 / (4 * 2) is 7 in whole numbers.
        EXPECT_THAT(Speed(dialog), Pair("7", "2"));
        EXPECT_EQ(dialog.Pixel(Point{100, 120} + kBesideNode), kCelColors[0]);
        // The cels are in the effect as soon as the path is loaded, before OK.
        EXPECT_EQ(CelFilesOf(effect->textItems), files);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(NodeNumber(Last(*effect->motionPath)), 3);
    // The end of the present clip, not the 4000 that held when the path was saved.
    EXPECT_EQ(Header().endTime, 2000);
    EXPECT_EQ(Header().keyColor, kWhite);
}

TEST_F(CelDialogTest, GravityPathKeepsTheCelsAndFullScreenItsScale) {
    GiveEffectCels();
    Edit([&](DialogDriver& dialog) {
        // Announced first, because the menu command does not return until the gravity dialog has
        // closed.
        ExpectDialog([](DialogDriver& gravity) { gravity.Click(IDOK); });
        dialog.ChooseMenu(ID_GRAVITY_PATH);
        EXPECT_EQ(effect->motionPath->position, (Point16{80, 180}));
        dialog.ChooseMenu(ID_CEL_FULL_SCREEN);
        ASSERT_TRUE(dialog.FullScreen());
        // Full screen has twice the scale, so the node at (80, 180) is picked up at (160, 360).
        // Dropped at (101, 300) it lands on (50, 150), with the odd half pixel lost.
        dialog.FullScreen()->Drag({160, 360}, {101, 300});
        dialog.FullScreen()->PressKey(VK_ESCAPE);
        dialog.Click(IDC_CEL_HELP);
        EXPECT_THAT(dialog.HelpRequests(), ElementsAre(Pair("lumox.hlp", 1510)));
        dialog.Click(IDOK);
    });
    EXPECT_EQ(effect->motionPath->position, (Point16{50, 150}));
    EXPECT_EQ(Last(*effect->motionPath).position, (Point16{240, 180}));
    // Only the nodes are replaced; the speed, the cel width and the count stay as they were.
    EXPECT_THAT((std::array{Header().mode, Header().celWidth, Header().celCount}), ElementsAre(3, 40, 4));
}

TEST_F(CelDialogTest, QuickPlayMovesTheCelsInTurnAndLoops) {
    GiveEffectCels();
    Edit([](DialogDriver& dialog) {
        StartQuickPlay(dialog);
        EXPECT_EQ(dialog.Text(IDC_CEL_QUICK_PLAY), "Stop");
        // The play has 11 pictures, and the twelfth tick must show the first again.
        for (int tick = 0; tick <= 11; ++tick) {
            SCOPED_TRACE(tick);
            const int step = tick % 11;
            dialog.Advance(500ms);
            // Each picture moves the cel by 12 pixels, so step 10 reaches 220, the end of the
            // path. A cel lasts three pictures: steps 0 to 2 show the first, and 9 and 10 the
            // fourth.
            EXPECT_EQ(dialog.Pixel({100 + 12 * step + 15, 110}), kCelColors[step / 3]);
            // The opposite side of the node as well, so the cel has to be centred on it.
            EXPECT_EQ(dialog.Pixel({100 + 12 * step - 15, 130}), kCelColors[step / 3]);
            // Step 5 is half way, just where the clip changes colour, so neither colour is
            // required there.
            if (step != 5) {
                EXPECT_EQ(dialog.Pixel(kInClip), step < 5 ? kEarly : kLate);
            }
        }
        dialog.Click(IDC_CEL_QUICK_PLAY);
        EXPECT_EQ(dialog.Text(IDC_CEL_QUICK_PLAY), "Quick Play...");
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelDialogTest, MissingCelIsReportedOnceAndStopsAQuickPlay) {
    GiveEffectCels();
    // Removed only after the list has been made, so the effect still names the file.
    std::filesystem::remove(files[0]);
    // Announced before the dialog opens, since drawing its first picture already needs the cel.
    ExpectMessage("Failed to access image file!");
    Edit([](DialogDriver& dialog) {
        // Moving the node draws again but must not bring a second message; the clip shows where
        // the cel would be.
        dialog.Drag({100, 120}, {100, 100});
        EXPECT_EQ(dialog.Pixel(Point{100, 100} + kBesideNode), kEarly);

        // Both the options dialog and the message come up within the one click below.
        ExpectDialog([](DialogDriver& options) { options.Click(IDOK); });
        ExpectMessage("Failed to access image file!");
        dialog.Click(IDC_CEL_QUICK_PLAY);
        // The button has its first text again, so the play is not left running.
        EXPECT_EQ(dialog.Text(IDC_CEL_QUICK_PLAY), "Quick Play...");
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelDialogTest, WithoutMemoryForItsPicturesItDoesNotOpen) {
    // Lets no allocation or just one succeed before the failure, so that giving up at the first
    // and at the second are both covered.
    for (const int successes : {0, 1}) {
        ExpectMessage("Not enough memory!");
        DriveWithoutDialog([&] {
            InjectGlobalAllocFailure(successes);
            EXPECT_EQ(INITANIMCELL(&timeline.GetProject(), &timeline.EditedNode(), effect.get(), nullptr), 0);
        });
        // The effect began without a path, and a failed opening must not leave one behind.
        EXPECT_EQ(effect->motionPath, nullptr);
    }
}

}  // namespace
}  // namespace lumox::test
