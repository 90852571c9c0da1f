/*
 * Binds a source for each colour channel, starting from the separate choices 0, 1 and 2.
 */
#include "effects/dialogs/channel_map_dialog.h"

#include "resources/fxpanel/channel_map.h"

namespace lumox::fx {

CChannelMapDialog::CChannelMapDialog(CWnd* parent) : CBoundEffectDialog(IDD_CHANNEL_MAP, parent) {
    Bind(m_srcForRed, &KeyframeRecord::param0, WholeClip, {.initial = 0}).Combo(IDC_MAP_TO_RED);
    Bind(m_srcForGreen, &KeyframeRecord::param1, WholeClip, {.initial = 1}).Combo(IDC_MAP_TO_GREEN);
    Bind(m_srcForBlue, &KeyframeRecord::param2, WholeClip, {.initial = 2}).Combo(IDC_MAP_TO_BLUE);
    // All three values hold for the whole clip, so there is nothing to interpolate.
    DisableInterpolationOption();
}

}  // namespace lumox::fx
