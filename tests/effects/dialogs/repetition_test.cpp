/*
 * Works the column and row counts of the Repetition dialog through edit boxes, spin buttons and
 * mnemonics. Each script runs while the dialog is open, and the effect that Edit returns shows
 * what was stored, with columns in param0 and rows in param1.
 */
#include "resources/fxpanel/repetition.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using RepetitionTest = EffectDialogTest;

TEST_F(RepetitionTest, CountsStayWithinOneToTenWhenLoadedAndSpun) {
    FilterChainPtr effect = KeyframedEffect(EffectCode::Repetition, [](KeyframeRecord& key) {
        key.param0 = 0;
        key.param1 = 25;
    });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_REPETITION_COLUMNS), "1");
        EXPECT_EQ(dialog.Text(IDC_REPETITION_ROWS), "10");
        // Down from 1 has no effect, so the following step up gives 2. The rows mirror this at the
        // upper limit: 10 stays, then drops to 9.
        dialog.SpinDown(IDC_REPETITION_COLUMNS_SPIN);
        dialog.SpinUp(IDC_REPETITION_COLUMNS_SPIN);
        dialog.SpinUp(IDC_REPETITION_ROWS_SPIN);
        dialog.SpinDown(IDC_REPETITION_ROWS_SPIN);
        PressOk(dialog);
    });
    // The second keyframe was never edited and keeps its out-of-range 0 and 25.
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), ElementsAre(2, 0));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param1), ElementsAre(9, 25));
}

TEST_F(RepetitionTest, RefusedCountKeepsTheFocusAndOneStillBeingTypedIsStored) {
    const auto effect = Edit(EffectCode::Repetition, [](DialogDriver& dialog) {
        ExpectMessage("Please enter an integer between 1 and 10.");
        dialog.Enter(IDC_REPETITION_COLUMNS, "12");
        EXPECT_TRUE(dialog.HasFocus(IDC_REPETITION_COLUMNS));
        // The newline stands for Enter and closes the dialog with OK, while the 7 is still being
        // typed.
        dialog.Type(IDC_REPETITION_COLUMNS, "7\n");
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(7));
}

TEST_F(RepetitionTest, CopyByItsMnemonicTakesTheCountBeingTyped) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Repetition), [](DialogDriver& dialog) {
        dialog.Type(IDC_REPETITION_ROWS, "6");
        // The 6 has not been committed by leaving the box, so the copy itself must pick it up.
        dialog.PressMnemonic('C');
        dialog.DragSliderToEnd(IDC_TIMELINE);
        dialog.Click(IDC_PASTE_SETTINGS);
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param1), Each(6));
}

TEST_F(RepetitionTest, DialogsOpenedByTheirMnemonicsDoNotLoseTheCountBeingTyped) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Repetition), [](DialogDriver& dialog) {
        dialog.Type(IDC_REPETITION_ROWS, "6");
        ExpectDialog(PressCancel);
        dialog.PressMnemonic('Q');
        dialog.Type(IDC_REPETITION_COLUMNS, "7");
        ExpectDialog(PressOk);
        dialog.PressMnemonic('T');
        PressOk(dialog);
    });
    // The second keyframe still has its initial counts of 2.
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), ElementsAre(7, 2));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param1), ElementsAre(6, 2));
}

}  // namespace
}  // namespace lumox::test
