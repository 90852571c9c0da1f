/*
 * Checks that the region buttons show a single choice, or none when the stored region is unknown.
 */
#include "resources/fxpanel/kaleidoscope.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using KaleidoscopeTest = EffectDialogTest;

std::vector<int> MarkedRadios(const DialogDriver& dialog) {
    std::vector<int> marked;
    // Relies on the region ids being consecutive from REGION_4 to REGION_7; the result is in that
    // order.
    for (int id = IDC_KALEIDOSCOPE_REGION_4; id <= IDC_KALEIDOSCOPE_REGION_7; ++id) {
        if (dialog.IsChecked(id)) marked.push_back(id);
    }
    return marked;
}

TEST_F(KaleidoscopeTest, OnlyTheChosenRegionIsMarkedAndNoneForAnUnknownOne) {
    // No button stands for 9.
    Edit(NewEffect(EffectCode::Kaleidoscope, [](KeyframeRecord& key) { key.param0 = 9; }), [](DialogDriver& dialog) {
        EXPECT_THAT(MarkedRadios(dialog), ElementsAre());
        // The second click must clear the first mark.
        dialog.Click(IDC_KALEIDOSCOPE_REGION_2);
        dialog.Click(IDC_KALEIDOSCOPE_REGION_5);
        EXPECT_THAT(MarkedRadios(dialog), ElementsAre(IDC_KALEIDOSCOPE_REGION_5));
        PressCancel(dialog);
    });
}

}  // namespace
}  // namespace lumox::test
