// What an effect dialog says when there is no memory for a keyframe.

#include "effects/dialogs/mosaic_dialog.h"
#include "resources/fxpanel/shared.h"
#include "tests/support/effect_records.h"
#include "tests/support/ui/dialog_driver.h"
#include "tests/system/allocation/failing_new.h"

namespace lumox::test {
namespace {

// The record, its `QuadParams`, its `ColorTables` and their four tables.
constexpr int kAllocationsOfAKeyframe = 7;

class EffectDialogAllocationTest : public testing::Test {
protected:
    bool Edit() { return m_dialog.Edit(*m_effect, EffectCode::Mosaic, {.node = &m_node}); }

    ModuleScope m_resources{fx::kModule};
    fx::CMosaicDialog m_dialog{nullptr};
    TimelineNode m_node;
    FilterChainPtr m_effect{new QRV_FILTERS};
};

TEST_F(EffectDialogAllocationTest, WithoutItsFirstTwoKeyframesTheDialogSaysSoAndStaysShut) {
    for (int successes = 0; successes < 2 * kAllocationsOfAKeyframe; ++successes) {
        ExpectMessage("Unable to Generate Key Frames");
        DriveWithoutDialog([&] {
            InjectNewFailure(successes);
            EXPECT_FALSE(Edit());
        });
        EXPECT_EQ(m_effect->keyframes, nullptr);
    }
}

TEST_F(EffectDialogAllocationTest, AKeyframeThatCannotBeAddedIsReportedAndLeavesTheListAsItWas) {
    Drive([&] { Edit(); },
          [](DialogDriver& dialog) {
              dialog.Click(fx::IDC_KEYFRAMES);
              dialog.DragSliderTo(fx::IDC_TIMELINE, 40);
              for (const size_t size : {sizeof(KeyframeRecord), sizeof(Table256)}) {
                  ExpectMessage("Unable to Generate New Key Frame");
                  InjectNewFailureOfSize(size);
                  // A click could spend the failure on its own mouse events.
                  dialog.Dialog().SendCommand(fx::IDC_ADD_KEYFRAME);
              }
              dialog.Click(IDOK);
          });
    ASSERT_NE(m_effect->keyframes, nullptr);
    EXPECT_EQ(m_effect->keyframes->next->position, 100);
}

}  // namespace
}  // namespace lumox::test
