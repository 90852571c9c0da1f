/*
 * Shows a single slider from 0 to 100 whose title and label depend on the trail style.
 */
#include "effects/dialogs/trailing_option_dialog.h"

#include "controls/qrvctl.h"
#include "effects/framework/value_slider.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/trailing_effect.h"

namespace lumox::fx {

CTrailingOptionDialog::CTrailingOptionDialog(int style, int value)
    : CDialog(IDD_TRAILING_OPTION), m_style(style), m_value(value) {
    MapMessages(this, {{MSN_TRACKPOS, &CTrailingOptionDialog::OnSliderMoved}});
}

void CTrailingOptionDialog::OnInitDialog() {
    // Any style other than DefocusTrail gets the rainbow texts, so open this only for a style that
    // has an option.
    const bool defocus = m_style == DefocusTrail;
    SetWindowText(LoadString(defocus ? IDS_DEFOCUS_OPTIONS : IDS_RAINBOW_OPTIONS));
    SetDlgItemText(IDC_TRAIL_OPTION_LABEL, LoadString(defocus ? IDS_DEFOCUSING_STRENGTH : IDS_HUE_VARIATION_RATE));
    ValueSlider{IDC_TRAIL_OPTION, IDC_TRAIL_OPTION_READOUT, SliderScale::Linear(0, 100)}.Show(*this, m_value);
}

void CTrailingOptionDialog::OnSliderMoved(int /*id*/, int position) {
    // The value follows the slider at once, even if the user cancels later. Callers must check the
    // result of DoModal before they use Value().
    m_value = position;
    SetDlgItemInt(IDC_TRAIL_OPTION_READOUT, m_value);
}

}  // namespace lumox::fx
