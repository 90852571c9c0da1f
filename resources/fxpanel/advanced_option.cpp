/*
 * Describes the dialog that offers three kinds of interpolation for frames that are not key
 * frames, with OK and Cancel below.
 */
#include "resources/fxpanel/advanced_option.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_ADVANCED_OPTION, [] {
    // The ids do not follow the order on screen: they run 308, 305, 306.
    Item modes = Column({
        Radio(IDC_MODE_LINEAR, "Linear Interpolation"),
        Radio(IDC_MODE_SPLINE, "Spline-based smoothing"),
        Radio(IDC_MODE_DISCONTINUOUS, "Discontinuous"),
    });
    return Dialog("Advanced Option",
                  Column({Group("Setting for Non-Key Frame", modes), OkCancelRow()}).Gap(10).Width(240));
});

}  // namespace
}  // namespace lumox::fx
