/*
 * Binds three percentages, one for each colour channel, to param0, param1 and param2 of the
 * keyframe. They share one range, whose middle, 100, is the initial value and leaves a channel as
 * it is.
 */
#include "effects/dialogs/color_balance_dialog.h"

#include "resources/fxpanel/color_balance.h"

namespace lumox::fx {

CColorBalanceDialog::CColorBalanceDialog(CWnd* parent) : CBoundEffectDialog(IDD_COLOR_BALANCE, parent) {
    constexpr NumberOptions kPercent{.initial = 100, .min = 0, .max = 200};
    Bind(m_red, &KeyframeRecord::param0, Animated, kPercent).Slider(IDC_BALANCE_RED, IDC_BALANCE_RED_READOUT);
    Bind(m_green, &KeyframeRecord::param1, Animated, kPercent).Slider(IDC_BALANCE_GREEN, IDC_BALANCE_GREEN_READOUT);
    Bind(m_blue, &KeyframeRecord::param2, Animated, kPercent).Slider(IDC_BALANCE_BLUE, IDC_BALANCE_BLUE_READOUT);
}

}  // namespace lumox::fx
