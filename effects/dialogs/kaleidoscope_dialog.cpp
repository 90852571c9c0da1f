/*
 * Offers the eight regions as radio buttons that set one number for the whole clip.
 */
#include "effects/dialogs/kaleidoscope_dialog.h"

#include "resources/fxpanel/kaleidoscope.h"

namespace lumox::fx {

CKaleidoscopeDialog::CKaleidoscopeDialog(CWnd* parent) : CBoundEffectDialog(IDD_KALEIDOSCOPE, parent) {
    const std::vector<CNumberSetting::Choice> regions = {
        {IDC_KALEIDOSCOPE_REGION_1, 1}, {IDC_KALEIDOSCOPE_REGION_2, 2}, {IDC_KALEIDOSCOPE_REGION_3, 3},
        {IDC_KALEIDOSCOPE_REGION_4, 4}, {IDC_KALEIDOSCOPE_REGION_5, 5}, {IDC_KALEIDOSCOPE_REGION_6, 6},
        {IDC_KALEIDOSCOPE_REGION_7, 7}, {IDC_KALEIDOSCOPE_REGION_8, 8},
    };
    // The regions are numbered from 1, not 0, and a stored number outside 1..8 leaves every button
    // unmarked.
    Bind(m_region, &KeyframeRecord::param0, WholeClip, {.initial = 1}).RadioValues(regions, Unlisted::MarksNone);
}

}  // namespace lumox::fx
