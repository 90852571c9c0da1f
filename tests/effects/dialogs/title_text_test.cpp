// The text of a title: typed, held in the keyframes, saved and loaded.

#include <filesystem>

#include "platform/ui/file_dialog.h"
#include "resources/fxpanel/title_generator.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using TitleTextTest = EffectDialogTest;

constexpr EffectCode kTitle = EffectCode::TitleGenerator;

// What the four tables of each keyframe hold, less the zeros at their end.
std::vector<std::string> Texts(const FilterChainPtr& effect) {
    std::vector<std::string> texts;
    for (const KeyframeRecord& key : Keyframes(effect)) {
        std::string bytes;
        for (const auto slot : kColorTableSlots) {
            for (const uint8_t byte : *(key.colorTables->*slot)) bytes += static_cast<char>(byte);
        }
        // Zeros inside the text are kept, so stray ones show up in a comparison. If all bytes are
        // zero, find_last_not_of returns npos, and npos + 1 wraps to 0, which gives an empty
        // string.
        texts.push_back(bytes.substr(0, bytes.find_last_not_of('\0') + 1));
    }
    return texts;
}

// The letters repeat after 23, which divides no power of two, so a block of such a size that is
// lost or put in the wrong table changes the text.
std::string Letters(size_t count) {
    std::string text;
    while (text.size() < count) text += static_cast<char>('a' + text.size() % 23);
    return text;
}

void ClickAndName(DialogDriver& dialog, int buttonId, const std::string& path) {
    // Must come before the click, which opens the file dialog.
    ExpectFileDialog(path);
    dialog.Click(buttonId);
}

TEST_F(TitleTextTest, TypedLinesReachEveryKeyframeAndComeBackFromTheirFile) {
    const auto typed = Edit(KeyframedEffect(kTitle), [&](DialogDriver& dialog) {
        ClickAndName(dialog, IDC_TITLE_SAVE, m_folder.Path("empty.txt"));
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        dialog.Type(IDC_TITLE_TEXT, "A\nB");
        // The name has no extension, and the file is expected as Credits.txt. It holds the line
        // break as 13, 10 and no closing zero.
        ClickAndName(dialog, IDC_TITLE_SAVE, m_folder.Path("Credits"));
        PressOk(dialog);
    });
    EXPECT_THAT(Texts(typed), ElementsAre("A\r\nB", "A\r\nB"));
    EXPECT_THAT(m_folder.Read("Credits.txt"), ElementsAre(65, 13, 10, 66));
    EXPECT_EQ(std::filesystem::file_size(m_folder.Path("empty.txt")), 0U);

    const auto loaded = Edit(KeyframedEffect(kTitle), [&](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        // Longer than the text in the file, so leftovers in the tables would be noticed after the
        // load.
        dialog.Type(IDC_TITLE_TEXT, "A longer title");
        ClickAndName(dialog, IDC_TITLE_LOAD, m_folder.Path("Credits.txt"));
        EXPECT_EQ(dialog.Text(IDC_TITLE_TEXT), "A\r\nB");
        PressOk(dialog);
    });
    EXPECT_EQ(Texts(loaded), Texts(typed));
}

TEST_F(TitleTextTest, AFileIsFittedToTheKeyframes) {
    // The tables have room for 1023 bytes and a closing zero. The text ends at a zero in the file,
    // and a lone line feed becomes two bytes. Nothing is cut in half: the euro sign takes three
    // bytes, so it fits after 1020 letters but is dropped after 1021, and a line break is dropped
    // after 1022. A byte that is not valid UTF-8 passes unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {Letters(2000), Letters(1023)},
        {"0123456789\0more"s, "0123456789"},
        {"one\ntwo\r\n\nfour", "one\r\ntwo\r\n\r\nfour"},
        {Letters(1021) + "\u20ac", Letters(1021)},
        {Letters(1020) + "\u20acx", Letters(1020) + "\u20ac"},
        {Letters(1022) + "\nx", Letters(1022)},
        {"caf\xe9", "caf\xe9"},
    };
    for (const auto& row : cases) {
        const auto effect = Edit(kTitle, [&](DialogDriver& dialog) {
            ClickAndName(dialog, IDC_TITLE_LOAD, m_folder.Write("title.txt", row.first));
            PressOk(dialog);
        });
        EXPECT_THAT(Texts(effect), ElementsAre(row.second, row.second));
    }
}

TEST_F(TitleTextTest, AnUnterminatedTitleAndWhatIsTypedOnTopAreCut) {
    FilterChainPtr effect = NewEffect(kTitle, [](KeyframeRecord& key) {
        for (const auto slot : kColorTableSlots) (key.colorTables->*slot)->fill('x');
    });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_TITLE_TEXT), std::string(1023, 'x'));
        // Focus is set without a click, and the typed text goes in front of the x's instead of
        // replacing them.
        dialog.Dialog().GetDlgItem(IDC_TITLE_TEXT).SetFocus();
        dialog.TypeText("new");
        PressOk(dialog);
    });
    // The three new letters push the same number off the end, as 3 + 1020 is again 1023.
    const std::string expected = "new" + std::string(1020, 'x');
    EXPECT_THAT(Texts(effect), ElementsAre(expected, expected));
}

TEST_F(TitleTextTest, AFailedLoadOrSaveIsReportedAndLosesNothing) {
    const auto effect = Edit(kTitle, [&](DialogDriver& dialog) {
        const auto expectFailure = [&](int buttonId, const std::string& path, const char* message) {
            // Both answers are queued before the click, since the file dialog and then the message
            // appear while it is handled.
            ExpectFileDialog(path);
            ExpectMessage(message);
            dialog.Click(buttonId);
        };
        dialog.Type(IDC_TITLE_TEXT, "Kept");
        expectFailure(IDC_TITLE_LOAD, m_folder.Path("missing.txt"), "Not a valid file");
        // A regular file that yields less than its length, whoever reads it.
        expectFailure(IDC_TITLE_LOAD, "/sys/devices/system/cpu/online", "Unable to Read Text File");
        expectFailure(IDC_TITLE_SAVE, m_folder.Path("no folder/title.txt"), "Unable to Save Text File");
        // Had a failed load emptied or changed the text, this would write the damage into the
        // keyframes.
        dialog.Click(IDC_TITLE_ANTIALIASED);  // stores the title once more
        PressOk(dialog);
    });
    EXPECT_THAT(Texts(effect), ElementsAre("Kept", "Kept"));
}

TEST_F(TitleTextTest, SavingTakesNoPatternForANameAndAsksBeforeReplacing) {
    const std::string path = m_folder.Write("old.txt", "an older title");
    Edit(kTitle, [&](DialogDriver& dialog) {
        dialog.Type(IDC_TITLE_TEXT, "New");
        dialog.Open(IDC_TITLE_SAVE, [&](DialogDriver& picker) {
            EXPECT_EQ(picker.Caption(), "Save Title As Text File");
            EXPECT_EQ(picker.Text(IDC_FILE_NAME), "*.txt");
            // Typing replaces the selected "*.txt". OK on a pattern must leave the picker open,
            // with no file written under that name.
            picker.TypeText("*.doc");
            EXPECT_EQ(picker.Text(IDC_FILE_NAME), "*.doc");
            PressOk(picker);
            ASSERT_TRUE(picker.IsOpen());
            picker.TypeText(path);  // in place of the pattern, which is selected
            ExpectMessage(HasSubstr("already exists"), IDYES);
            PressOk(picker);
        });
        // Cancelling the title dialog does not undo the save, so the file holds the new text.
        PressCancel(dialog);
    });
    EXPECT_EQ(m_folder.ReadText("old.txt"), "New");
}

}  // namespace
}  // namespace lumox::test
