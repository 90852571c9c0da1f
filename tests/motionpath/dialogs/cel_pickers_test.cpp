/*
 * Drives the two cel picker dialogs as a user would and checks what they hand back. Each test
 * passes a script of clicks and typing to Drive, then inspects the cels after the dialog has
 * closed. A message box is announced with ExpectMessage before the click that raises it. The
 * fixture supplies a blue and an orange still on disk, so the file lists, the preview colours and
 * the key colour can be predicted.
 */
#include <filesystem>

#include "motionpath/cels/collect_cel_file_dlg.h"
#include "motionpath/cels/collect_cels_dlg.h"
#include "resources/pathanim/cel_picker_ids.h"
#include "resources/pathanim/module.h"
#include "tests/support/media_files.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr COLORREF kOrange = RGB(250, 130, 10);

class CelPickerTest : public testing::Test {
protected:
    // For an effect of two seconds at 15 frames a second.
    static CelSet Pick(const CelSet& cels, const Script& script) {
        // 15 frames a second for 2000 ms makes 30 frames, which is also the limit on the number of
        // cels.
        CCollectCelFileDlg picker(cels, 15, 2000);
        Drive(picker, script);
        return picker.Cels();
    }

    // Members are initialised in this order, and it matters: the stills are written into the
    // folder, and the starting set refers to the first still.
    ModuleScope scope{kModule};
    TempFolder folder;
    std::string first = MakeFlatStill(folder, "first.bmp", kBlue);
    std::string tall = MakeFlatStill(folder, "Tall.BMP", kOrange, {20, 60});
    CelSet one{{first}, kGreen, {40, 28}};
};

TEST_F(CelPickerTest, CollectsFilesAndPicksTheKeyFromThePreview) {
    const CelSet cels = Pick(one, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Caption(), "Collect Cel");
        ExpectMessage(" No File Selected ! ");
        dialog.Click(IDC_ADD_CEL);
        dialog.DoubleClickItem(IDC_FILE_LIST, "Tall.BMP");

        const Point middle = dialog.RectOf(IDC_CEL_PREVIEW).Center();
        const Point swatch = dialog.RectOf(IDC_KEY_COLOR_SWATCH).Center();
        // Taken as drawn at its own 20 pixels, the still would end 10 from the middle. Orange at
        // 15 and grey at 25 show that it is enlarged while staying narrow.
        EXPECT_EQ(dialog.Pixel(middle + Point{15, 55}), kOrange);
        EXPECT_EQ(dialog.Pixel(middle + Point{25, 0}), kLightGrey);
        // Clicking the preview changes nothing until the pick button has been pressed, so the
        // swatch is still green.
        dialog.ClickAt(middle);
        EXPECT_EQ(dialog.Pixel(swatch), kGreen);
        dialog.Click(IDC_PICK_KEY_COLOR);
        dialog.ClickAt(middle);
        EXPECT_EQ(dialog.Pixel(swatch), kOrange);
        dialog.Click(IDOK);
    });
    EXPECT_THAT(cels.files, ElementsAre(first, tall));
    EXPECT_EQ(cels.keyColor, kOrange);
}

TEST_F(CelPickerTest, SizeFollowsThePercentageOnlyWhenThatChanges) {
    // Full size is 160 x 120, and sides are cut down to multiples of 4: 33 % gives 52.8 x 39.6, so
    // 52 x 36. Going back from the width, 52 / 160 truncates to 32 %.
    one.size = {52, 36};  // 33 %, which shows as 32
    const std::pair<const char*, Size> cases[] = {
        {"32", {52, 36}}, {"10", {16, 12}}, {"25", {40, 28}}, {"300", {480, 360}}};
    for (const auto& each : cases) {
        const CelSet cels = Pick(one, [&](DialogDriver& dialog) {
            dialog.Type(IDC_CEL_PERCENT, "301");
            ExpectMessage("Invalid cel size. Please enter value between 10%-300%!");
            // The refused value keeps the dialog open and puts the old percentage back, so the
            // script can go on typing.
            dialog.Click(IDOK);
            EXPECT_EQ(dialog.Text(IDC_CEL_PERCENT), "32");
            dialog.Type(IDC_CEL_PERCENT, each.first);
            dialog.Click(IDOK);
        });
        EXPECT_EQ(cels.size, each.second);
    }
}

TEST_F(CelPickerTest, ThereIsRoomForOneCelAFrame) {
    // The same path 31 times: repeats count towards the limit. OK is refused until one is removed.
    one.files.resize(31, first);
    const CelSet cels = Pick(one, [](DialogDriver& dialog) {
        ExpectMessage("Too many bitmaps!");
        dialog.Click(IDOK);
        dialog.Select(IDC_COLLECTED_CELS, 0);
        dialog.Click(IDC_REMOVE_CEL);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(cels.Count(), 30);
}

TEST_F(CelPickerTest, DamagedFilesAndLongPathsAreNotCollected) {
    folder.Write("bad.bmp", "BM no picture");
    // Pads the name so that the full path has exactly 80 characters, which is already too long.
    // The folder's path with ".bmp" must itself fit in 80 for the subtraction to hold.
    const std::string longName = std::string(80 - folder.Path(".bmp").size(), 'x') + ".bmp";
    std::filesystem::copy(first, folder.Path(longName));
    Pick(one, [&](DialogDriver& dialog) {
        ExpectMessage("Image file corrupted!");
        dialog.DoubleClickItem(IDC_FILE_LIST, "bad.bmp");
        ExpectMessage(HasSubstr("too long"));
        dialog.DoubleClickItem(IDC_FILE_LIST, longName);
        // Neither rejected file was added, and the earlier cel is still there.
        EXPECT_THAT(dialog.Items(IDC_COLLECTED_CELS), ElementsAre(first));
        dialog.Click(IDCANCEL);
    });
}

TEST_F(CelPickerTest, EmptyListClearsTheCels) {
    const CelSet cels = Pick(one, [](DialogDriver& dialog) {
        // Removing without a selection only brings up a message, and the list keeps its entry.
        ExpectMessage(" No file seleced ! ");
        dialog.Click(IDC_REMOVE_CEL);
        dialog.Select(IDC_COLLECTED_CELS, 0);
        dialog.Click(IDC_REMOVE_CEL);
        // An empty list brings a warning, yet OK still takes effect: the files are gone, and the
        // key colour and size fall back to black and 160 x 120.
        ExpectMessage("No bitmap added!");
        dialog.Click(IDOK);
    });
    EXPECT_THAT(cels.files, IsEmpty());
    EXPECT_EQ(cels.keyColor, kBlack);
    EXPECT_EQ(cels.size, (Size{160, 120}));
}

TEST_F(CelPickerTest, PlainPickerLoadsItsCelsAtTheOutputSize) {
    std::filesystem::create_directory(folder.Path("inner"));
    // Starts in an empty folder, so the first OK has nothing to accept and leaves the dialog open.
    CCollectCelsDlg picker(folder.Path("inner"));
    Drive(picker, [&](DialogDriver& dialog) {
        ExpectMessage("No bitmap added!");
        dialog.Click(IDOK);
        dialog.DoubleClickItem(IDC_CELS_ENTRIES, "[..]");
        // Counts the two stills; the folder "inner" beside them is not included.
        EXPECT_EQ(dialog.Text(IDC_CELS_FOUND), "2");
        dialog.DoubleClickItem(IDC_CELS_ENTRIES, "Tall.BMP");
        EXPECT_EQ(dialog.Text(IDC_CELS_ACTUAL_HEIGHT), "60");
        dialog.Click(IDC_CELS_PICK_KEY_COLOR);
        ExpectMessage("The color you select is: R: 250; G: 130; B: 10");
        dialog.ClickAt(dialog.RectOf(IDC_CEL_PREVIEW).Center());

        dialog.DoubleClickItem(IDC_CELS_ENTRIES, "first.bmp");
        // The file vanishes after it was collected, so the failure appears only at OK, when the
        // images are loaded. The dialog stays open and the entry can be deleted.
        std::filesystem::remove(first);
        ExpectMessage("Fail to access the image file!");
        dialog.Click(IDOK);
        dialog.Click(IDC_CELS_DELETE);
        dialog.Type(IDC_CELS_OUTPUT_WIDTH, "32");
        dialog.Click(IDOK);
    });
    ASSERT_EQ(picker.Cels().size(), 1);
    // The still is 20 x 60 on disk but is loaded at the output size: the typed width of 32 and the
    // untouched height of 120.
    EXPECT_EQ(picker.Cels()[0].GetSize(), (Size{32, 120}));
}

}  // namespace
}  // namespace lumox::test
