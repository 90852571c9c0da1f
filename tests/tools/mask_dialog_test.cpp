/*
 * Draws, drags, deletes and saves mask cuts with simulated mouse input and checks them by preview
 * pixels and by the picture written to disk. Edit opens the dialog on a flat blue clip and hands
 * the test a Cutter, which turns picture coordinates into dialog ones. SavesAs paints the mask it
 * expects from plain rectangles and compares the saved file with it.
 */
#include <algorithm>

#include "tests/support/rgb_picture.h"
#include "tests/tools/frame_tool_fixture.h"

namespace lumox::test {
namespace {

using namespace tools;

constexpr Size kPreview{480, 360};
constexpr Rect kFirst{40, 30, 140, 90};
constexpr Rect kSecond{120, 200, 300, 260};

// Points count from the picture's corner.
class Cutter {
public:
    // The corner is read once, so the dialog must be open by now and its preview must stay where
    // it is.
    explicit Cutter(DialogDriver& dialog) : m_dialog(dialog), m_origin(dialog.RectOf(IDC_MASK_PREVIEW).TopLeft()) {}

    Point At(Point point) const { return m_origin + point; }
    COLORREF Pixel(Point point) const { return m_dialog.Pixel(At(point)); }

    // Three clicks set corners and a double click on the fourth closes the outline. For kFirst
    // that is (40,30), (140,30), (140,90) and then (40,90).
    void Cut(const Rect& rect) const {
        for (const Point corner : {rect.TopLeft(), Point{rect.right, rect.top}, Point{rect.right, rect.bottom}})
            m_dialog.ClickAt(At(corner));
        m_dialog.DoubleClickAt(At({rect.left, rect.bottom}));
    }
    // An outline pixel has to swap red and white within 100 ms. A single look would take a pixel
    // that stays red for an outline.
    bool HasAntsAt(Point point) const {
        m_dialog.Advance(100ms);
        const COLORREF before = Pixel(point);
        m_dialog.Advance(100ms);
        return (before == kRed && Pixel(point) == kWhite) || (before == kWhite && Pixel(point) == kRed);
    }
    bool HasCuts() const {
        const bool enabled = m_dialog.IsEnabled(IDC_SAVE_MASK);
        EXPECT_EQ(m_dialog.IsEnabled(IDC_REVERSE), enabled);
        EXPECT_EQ(m_dialog.IsEnabled(IDC_CLEAR_CUTS), enabled);
        return enabled;
    }

private:
    DialogDriver& m_dialog;
    Point m_origin;
};

class MaskDialogTest : public FrameToolTest {
protected:
    MaskDialogTest() { m_timeline.AddClip(MakeFlatStill(m_folder, "blue.bmp", kBlue)); }

    void Edit(const std::function<void(DialogDriver&, const Cutter&)>& script) {
        OpenAndClose(ToolCode::CutoutMask, [&](DialogDriver& dialog) { script(dialog, Cutter(dialog)); });
    }

    testing::AssertionResult SavesAs(DialogDriver& dialog, const std::vector<Rect>& cuts, COLORREF inside = kWhite) {
        // Each save gets a fresh name, mask0, mask1 and so on, so no question about overwriting
        // comes up. The name is given without an extension, and the result is looked for with .bmp
        // added.
        const std::string path = m_folder.Path("mask" + std::to_string(m_saves++));
        ExpectFileDialog(path);
        dialog.Click(IDC_SAVE_MASK);

        RgbPicture expected{kPreview};
        for (int y = 0; y < kPreview.height; ++y) {
            for (int x = 0; x < kPreview.width; ++x) {
                const bool isCut = std::ranges::any_of(cuts, [&](const Rect& cut) { return cut.Contains({x, y}); });
                // XOR with white swaps black and white: kWhite inside gives black around the cuts,
                // kBlack inside gives white.
                expected.pixels.push_back(isCut ? inside : inside ^ kWhite);
            }
        }
        return SamePicture(ImageByGm(path + ".bmp"), expected);
    }

    int m_saves = 0;
};

TEST_F(MaskDialogTest, CutsMarchAndAreSaved) {
    Edit([&](DialogDriver& dialog, const Cutter& cutter) {
        EXPECT_FALSE(cutter.HasCuts());
        cutter.Cut(kFirst);
        cutter.Cut(kSecond);
        EXPECT_TRUE(cutter.HasAntsAt({100, kFirst.top}));
        EXPECT_TRUE(cutter.HasAntsAt({kSecond.left, 230}));
        EXPECT_FALSE(cutter.HasAntsAt({100, 1}));
        EXPECT_TRUE(SavesAs(dialog, {kFirst, kSecond}));

        // Reversing selects the rest of the picture, so the picture's border marches as well: at y
        // = 1 along the top and at x = 478 on the right.
        dialog.Click(IDC_REVERSE);
        EXPECT_TRUE(cutter.HasAntsAt({100, 1}));
        EXPECT_TRUE(cutter.HasAntsAt({kPreview.width - 2, 100}));
        EXPECT_TRUE(SavesAs(dialog, {kFirst, kSecond}, kBlack));
    });
}

TEST_F(MaskDialogTest, StrokeFollowsTheMouseAndRubberBandLeavesNoTrace) {
    Edit([&](DialogDriver& dialog, const Cutter& cutter) {
        dialog.Press(cutter.At({400, 100}));
        // The last column is 479, so x = 485 is held there, and the saved cut ends at 479.
        dialog.MoveTo(cutter.At({485, 100}));  // beyond the picture
        dialog.MoveTo(cutter.At({485, 200}));
        dialog.Release(cutter.At({485, 200}));
        EXPECT_EQ(cutter.Pixel({450, 100}), kYellow);

        dialog.MoveTo(cutter.At({300, 200}));
        EXPECT_EQ(cutter.Pixel({350, 200}), kYellow);
        // The band from (479,200) now stops at x = 400, so the blue at 350 has to come back.
        dialog.MoveTo(cutter.At({400, 200}));
        EXPECT_EQ(cutter.Pixel({350, 200}), kBlue);
        dialog.DoubleClickAt(cutter.At({400, 200}));
        EXPECT_TRUE(SavesAs(dialog, {{400, 100, 479, 200}}));
    });
}

TEST_F(MaskDialogTest, CutIsDraggedEvenPartlyOutOfThePicture) {
    Edit([&](DialogDriver& dialog, const Cutter& cutter) {
        cutter.Cut(kFirst);
        dialog.MoveTo(cutter.At({200, 200}));
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_ARROW);
        dialog.MoveTo(cutter.At({130, 80}));
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_MOVE_CURSOR);

        // The drag goes by (-100, 100), which takes kFirst to {-60, 130, 40, 190}. Its right edge
        // at x = 40 stays in view, but marches only after the release.
        dialog.Press(cutter.At({130, 80}));
        dialog.MoveTo(cutter.At({30, 180}));
        EXPECT_FALSE(cutter.HasAntsAt({40, 160}));
        dialog.Release(cutter.At({30, 180}));
        EXPECT_TRUE(cutter.HasAntsAt({40, 160}));
        EXPECT_EQ(cutter.Pixel({100, kFirst.top}), kBlue);
        EXPECT_EQ(cutter.Pixel({-3, 130}), kLightGrey);
        EXPECT_TRUE(SavesAs(dialog, {kFirst.Offset({-100, 100})}));
    });
}

TEST_F(MaskDialogTest, DoubleClicksDeleteOneCutOrAll) {
    Edit([&](DialogDriver& dialog, const Cutter& cutter) {
        cutter.Cut(kFirst);
        cutter.Cut(kSecond);
        dialog.Click(IDC_REVERSE);
        dialog.DoubleClickAt(cutter.At(kFirst.Center()));
        EXPECT_FALSE(cutter.HasAntsAt({100, kFirst.top}));
        EXPECT_TRUE(SavesAs(dialog, {kSecond}, kBlack));
        dialog.DoubleClickAt(cutter.At(kSecond.Center()));
        EXPECT_FALSE(cutter.HasCuts());

        // With the last cut gone the reversal is dropped too. One point covers no pixel, so the
        // saved mask is expected to be black all over.
        dialog.DoubleClickAt(cutter.At({200, 20}));  // a cut of one point, and no longer reversed
        EXPECT_TRUE(cutter.HasAntsAt({200, 20}));
        EXPECT_TRUE(SavesAs(dialog, {}));

        cutter.Cut(kFirst);
        dialog.DoubleClickAt(cutter.At({200, -5}));
        EXPECT_FALSE(cutter.HasCuts());
    });
}

TEST_F(MaskDialogTest, ClearingEndsADragAndSparesTheCutBeingDrawn) {
    Edit([&](DialogDriver& dialog, const Cutter& cutter) {
        cutter.Cut(kFirst);
        dialog.Press(cutter.At(kFirst.Center()));
        // The mouse button is still down on the cut, so the command is sent without a click.
        dialog.Dialog().SendCommand(IDC_CLEAR_CUTS);
        dialog.MoveTo(cutter.At({300, 300}));
        dialog.Release(cutter.At({300, 300}));
        EXPECT_FALSE(cutter.HasCuts());

        // This finished cut is there for the button to clear; the two points of the open stroke
        // below must survive it.
        cutter.Cut(kFirst);
        dialog.ClickAt(cutter.At({200, 200}));
        dialog.ClickAt(cutter.At({300, 200}));
        dialog.Click(IDC_CLEAR_CUTS);
        dialog.ClickAt(cutter.At({300, 300}));
        dialog.DoubleClickAt(cutter.At({200, 300}));
        EXPECT_TRUE(SavesAs(dialog, {{200, 200, 300, 300}}));
    });
}

TEST_F(MaskDialogTest, FailedSaveIsReportedAndSparesTheOldFile) {
    Edit([&](DialogDriver& dialog, const Cutter& cutter) {
        cutter.Cut(kFirst);
        ExpectFileDialog("/proc/mask.bmp");
        ExpectMessage("Not a valid file name");
        dialog.Click(IDC_SAVE_MASK);
        EXPECT_TRUE(cutter.HasAntsAt({100, kFirst.top}));

        ExpectFileDialog(m_folder.Write("old.bmp", "old"));
        ExpectMessage(testing::HasSubstr("old.bmp"), IDYES);
        ExpectMessage("Not a valid file name");
        // Armed after the setup, so that the failure falls into the save. The old text must still
        // be there afterwards, so the target may not be emptied before the new picture is ready.
        InjectGlobalAllocFailure(0);
        dialog.Click(IDC_SAVE_MASK);
        EXPECT_EQ(m_folder.ReadText("old.bmp"), "old");
    });
}

}  // namespace
}  // namespace lumox::test
