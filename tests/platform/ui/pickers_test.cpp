/*
 * Drives the file and font dialogs as a user would and reads the choice from the picker once Drive
 * has returned. A script runs while its dialog is open, and its last step is the one that closes
 * it with a result. A message box has to be announced with ExpectMessage before the step that
 * raises it.
 */
#include <filesystem>

#include "platform/base/text.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/resources.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileDialogTest, BrowsesByTypeAndFolderWithoutChangingTheWorkingDirectory) {
    const TempFolder folder;
    for (const char* name : {"b.TXT", "A.txt", "c.bmp", "Sub/Deep.Bmp"}) folder.Write(name, "x");
    const auto workingDirectory = std::filesystem::current_path();
    // The filter holds pairs of a name and its patterns, parted by bars, with semicolons between
    // patterns. Case does not count: *.txt finds b.TXT, and *.bmp finds Deep.Bmp.
    CFileDialog picker({.filter = "Text|*.txt|Pictures|*.gif;*.bmp|| ", .initialPath = folder.Path("b.TXT")});
    Drive(picker, [](DialogDriver& dialog) {
        EXPECT_THAT(dialog.LayoutFaults(), testing::IsEmpty());
        EXPECT_THAT(dialog.Items(IDC_FILE_LIST), ElementsAre("A.txt", "b.TXT"));
        EXPECT_EQ(dialog.Selection(IDC_FILE_LIST), 1);
        ExpectMessage(HasSubstr("Cannot find"));
        // The newline confirms the name. The dialog must survive the refusal, as the script goes
        // on in it.
        dialog.Type(IDC_FILE_NAME, "missing.txt\n");
        dialog.SelectText(IDC_FILE_TYPES, "Pictures");
        dialog.DoubleClickItem(IDC_FILE_FOLDER_LIST, "Sub");
        dialog.DoubleClickItem(IDC_FILE_LIST, "Deep.Bmp");
    });
    EXPECT_EQ(picker.GetPathName(), folder.Path("Sub/Deep.Bmp"));
    EXPECT_EQ(std::filesystem::current_path(), workingDirectory);
}

TEST(FileDialogTest, SavingAddsTheExtensionAndAsksBeforeReplacing) {
    const TempFolder folder;
    folder.Write("Old.txt", "x");
    CFileDialog picker({.save = true, .defaultExtension = "txt", .initialPath = folder.Path()});
    Drive(picker, [](DialogDriver& dialog) {
        ExpectMessage(HasSubstr("already exists"), IDNO);
        // The default extension comes before the check for an existing file: Old becomes Old.txt,
        // which is there. The answer No leaves the dialog open for another name.
        dialog.Type(IDC_FILE_NAME, "Old\n");
        dialog.Type(IDC_FILE_NAME, "New\n");
    });
    EXPECT_EQ(picker.GetPathName(), folder.Path("New.txt"));
}

TEST(FontDialogTest, ChangesWhatWasChosenAndKeepsTheRest) {
    const DialogResource resource({"fonts"}, 1, [] {
        using namespace layout;
        return Dialog("Font",
                      Column({ComboBox(IDC_FONT_FACE), ComboBox(IDC_FONT_STYLE), ComboBox(IDC_FONT_SIZE),
                              CheckBox(IDC_FONT_STRIKEOUT, "Strikeout"), CheckBox(IDC_FONT_UNDERLINE, "Underline"),
                              Label(IDC_FONT_SAMPLE), Button(IDOK, "OK")}));
    });
    const ModuleScope resources({"fonts"});
    CFontDialog picker(1, {.lfHeight = -20, .lfWeight = FW_BOLD, .lfQuality = 2, .lfFaceName = "Not Installed"});
    Drive(picker, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FONT_FACE), "Not Installed");
        EXPECT_EQ(dialog.Text(IDC_FONT_STYLE), "Bold");
        // Sizes show in points, heights are in pixels at 96 to the inch: 20 * 72 / 96 = 15. On the
        // way back, 36 * 96 / 72 = 48, and the height stays negative.
        EXPECT_EQ(dialog.Text(IDC_FONT_SIZE), "15");
        dialog.SelectText(IDC_FONT_FACE, "Liberation Serif");
        dialog.SelectText(IDC_FONT_STYLE, "Italic");
        dialog.SelectText(IDC_FONT_SIZE, "36");
        dialog.Click(IDC_FONT_UNDERLINE);
        dialog.Click(IDOK);
    });
    const LOGFONT& font = picker.GetCurrentFont();
    EXPECT_EQ(FieldText(font.lfFaceName), "Liberation Serif");
    // Italic replaces Bold as a whole style, so the weight falls to normal. The quality has no
    // control and must come through as it was given.
    EXPECT_THAT((std::vector<int>{font.lfHeight, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut,
                                  font.lfQuality}),
                ElementsAre(-48, FW_NORMAL, 1, 1, 0, 2));
}

}  // namespace
}  // namespace lumox::test
