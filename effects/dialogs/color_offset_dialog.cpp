/*
 * Binds six offsets, a horizontal and a vertical one for each colour channel, to param0 through
 * param5. The horizontal three come first in the keyframe, while the header declares the members
 * in pairs. All share one range, from -100 to 100.
 */
#include "effects/dialogs/color_offset_dialog.h"

#include "resources/fxpanel/color_offset.h"

namespace lumox::fx {

CColorOffsetDialog::CColorOffsetDialog(CWnd* parent) : CBoundEffectDialog(IDD_COLOR_OFFSET, parent) {
    constexpr NumberOptions kOffset{.min = -100, .max = 100};
    // A vertical slider has its minimum at the top, so the ends are swapped to put 100 there.
    const SliderScale upward = SliderScale::Linear(kOffset.max, kOffset.min);
    Bind(m_redH, &KeyframeRecord::param0, Animated, kOffset).Slider(IDC_OFFSET_RED_H, IDC_OFFSET_RED_H_READOUT);
    Bind(m_greenH, &KeyframeRecord::param1, Animated, kOffset).Slider(IDC_OFFSET_GREEN_H, IDC_OFFSET_GREEN_H_READOUT);
    Bind(m_blueH, &KeyframeRecord::param2, Animated, kOffset).Slider(IDC_OFFSET_BLUE_H, IDC_OFFSET_BLUE_H_READOUT);
    Bind(m_redV, &KeyframeRecord::param3, Animated, kOffset).Slider(IDC_OFFSET_RED_V, IDC_OFFSET_RED_V_READOUT, upward);
    Bind(m_greenV, &KeyframeRecord::param4, Animated, kOffset)
        .Slider(IDC_OFFSET_GREEN_V, IDC_OFFSET_GREEN_V_READOUT, upward);
    Bind(m_blueV, &KeyframeRecord::param5, Animated, kOffset)
        .Slider(IDC_OFFSET_BLUE_V, IDC_OFFSET_BLUE_V_READOUT, upward);
}

}  // namespace lumox::fx
