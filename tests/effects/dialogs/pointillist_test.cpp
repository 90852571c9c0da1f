/*
 * Loads a Pointillist effect with 17 in param1, drags just the dot-size slider to its end, presses
 * OK and checks that 17 is still stored in each keyframe.
 */
#include "resources/fxpanel/pointillist.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using PointillistTest = EffectDialogTest;

TEST_F(PointillistTest, VerticalSpacingIsKeptWhileItsSliderIsLeftAlone) {
    FilterChainPtr effect = NewEffect(EffectCode::Pointillist, [](KeyframeRecord& key) { key.param1 = 17; });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.DragSliderToEnd(IDC_DOT_SIZE);
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param1), Each(17));
}

}  // namespace
}  // namespace lumox::test
