// The dialogs that take a mask from a file, and through them the file slot.

#include <filesystem>

#include "platform/ui/file_dialog.h"
#include "resources/fxpanel/displacement.h"
#include "resources/fxpanel/texturize.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class MaskFileTest : public EffectDialogTest {
protected:
    static void Choose(DialogDriver& dialog, int buttonId, const std::string& path) {
        ExpectFileDialog(path);
        dialog.Click(buttonId);
    }

    // The ampersand would vanish from a label that takes it for a mnemonic prefix, and the
    // upper-case extension would show up a path whose case was changed.
    const std::string m_wood = m_folder.Write("Wood & Bark.BMP", "");
    const std::string m_sand = m_folder.Write("sand.avi", "");
};

TEST_F(MaskFileTest, EachDisplacementButtonSetsItsOwnMaskWithThePathAsItIs) {
    // A Windows file dialog can change the working folder of the process, which would break
    // relative paths elsewhere, so it is compared after both choices.
    const auto workingFolder = std::filesystem::current_path();
    const auto effect = Edit(EffectCode::Displacement, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_DISPLACEMENT_X_FILE_NAME), "");
        Choose(dialog, IDC_DISPLACEMENT_X_FILE, m_wood);
        Choose(dialog, IDC_DISPLACEMENT_Y_FILE, m_sand);
        EXPECT_EQ(dialog.Text(IDC_DISPLACEMENT_X_FILE_NAME), "Wood & Bark.BMP");
        // The picker is cancelled after another file was selected, so sand.avi has to remain the
        // stored vertical mask.
        dialog.Open(IDC_DISPLACEMENT_Y_FILE, [](DialogDriver& picker) {
            EXPECT_EQ(picker.Caption(), "Pick Vertical Displacement Effect Mask");
            EXPECT_EQ(picker.Text(IDC_FILE_NAME), "sand.avi");
            picker.SelectText(IDC_FILE_LIST, "card.bmp");
            PressCancel(picker);
        });
        PressOk(dialog);
    });
    EXPECT_THAT(Texts(effect, &KeyframeRecord::text1), Each(m_wood));
    EXPECT_THAT(Texts(effect, &KeyframeRecord::text2), Each(m_sand));
    EXPECT_EQ(std::filesystem::current_path(), workingFolder);
}

TEST_F(MaskFileTest, DisplacementKeyframeWithoutAMaskStaysSoAndShowsNoName) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Displacement), [&](DialogDriver& dialog) {
        Choose(dialog, IDC_DISPLACEMENT_X_FILE, m_wood);
        dialog.DragSliderToEnd(IDC_TIMELINE);
        EXPECT_EQ(dialog.Text(IDC_DISPLACEMENT_X_FILE_NAME), "");
        PressOk(dialog);
    });
    // The mask goes to the current keyframe alone. The last one keeps "*", the stored form of no
    // file, which the dialog shows as an empty name.
    EXPECT_THAT(Texts(effect, &KeyframeRecord::text1), ElementsAre(m_wood, "*"));
}

TEST_F(MaskFileTest, TextureGoesToTheKeyframesThatHaveNone) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Texturize), [&](DialogDriver& dialog) {
        Choose(dialog, IDC_TEXTURIZE_FILE, m_wood);
        // The first choice fills both keyframes, as neither has a texture. This one replaces only
        // the current keyframe's, so the last keeps m_wood.
        Choose(dialog, IDC_TEXTURIZE_FILE, m_sand);
        PressOk(dialog);
    });
    EXPECT_THAT(Texts(effect, &KeyframeRecord::text1), ElementsAre(m_sand, m_wood));
}

TEST_F(MaskFileTest, TextureThatWasNotStoredLeavesNoNameBehind) {
    Edit(KeyframedEffect(EffectCode::Texturize), [&](DialogDriver& dialog) {
        // Position 50 lies between the keyframes, so the file is displayed but belongs to neither
        // of them.
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        Choose(dialog, IDC_TEXTURIZE_FILE, m_sand);
        EXPECT_EQ(dialog.Text(IDC_TEXTURIZE_FILE_NAME), "sand.avi");
        dialog.DragSliderToStart(IDC_TIMELINE);
        EXPECT_EQ(dialog.Text(IDC_TEXTURIZE_FILE_NAME), "");
        PressCancel(dialog);
    });
}

TEST_F(MaskFileTest, MissingFileAndOverlongPathAreRefused) {
    // Pads the name so that the whole path, with the folder and the four characters of the
    // extension, has the given length. The folder path must not be longer than that length less
    // four, or the unsigned subtraction wraps.
    const auto fileWithPathOf = [&](size_t length) {
        return m_folder.Write(std::string(length - m_folder.Path("").size() - 4, 'n') + ".bmp", "");
    };
    const std::string longest = fileWithPathOf(127);
    const auto effect = Edit(EffectCode::Texturize, [&](DialogDriver& dialog) {
        Choose(dialog, IDC_TEXTURIZE_FILE, longest);
        // The first path was never written. The second exists and fails only by its length, one
        // character over the longest accepted.
        for (const std::string& refused : {m_folder.Path("gone.bmp"), fileWithPathOf(128)}) {
            ExpectFileDialog(refused);
            ExpectMessage("Not a valid file");
            dialog.Click(IDC_TEXTURIZE_FILE);
        }
        // Both long names end alike, so this shows only that a name is still there; the stored
        // paths checked below tell which one.
        EXPECT_THAT(dialog.Text(IDC_TEXTURIZE_FILE_NAME), testing::EndsWith("nnn.bmp"));
        EXPECT_THAT(dialog.LayoutFaults(), testing::IsEmpty());
        PressOk(dialog);
    });
    EXPECT_THAT(Texts(effect, &KeyframeRecord::text1), Each(longest));
}

}  // namespace
}  // namespace lumox::test
