/*
 * Adds the settings of a running display to those that CFireworkDialog binds. The two corners have
 * no sliders: they are bound here and edited through m_box on the picture. UpdateControlStates
 * greys out the sliders that the two check boxes make pointless.
 */
#include "effects/dialogs/firework_automated_dialog.h"

#include "resources/fxpanel/firework.h"

namespace lumox::fx {

CFireworkAutomatedDialog::CFireworkAutomatedDialog(CWnd* parent) : CFireworkDialog(IDD_FIREWORK_AUTOMATED, parent) {
    BindPercent(m_density, &KeyframeRecord::param2, kHalf).Slider(IDC_FIREWORK_DENSITY, IDC_FIREWORK_DENSITY_READOUT);
    BindPercent(m_brightness, &KeyframeRecord::param4, kHalf)
        .Slider(IDC_FIREWORK_BRIGHTNESS, IDC_FIREWORK_BRIGHTNESS_READOUT);
    BindPercent(m_colorVariation, &ColorTables::word1, kHalf)
        .Slider(IDC_FIREWORK_COLOR_VARIATION, IDC_FIREWORK_COLOR_VARIATION_READOUT);
    Bind(m_randomColor, &ColorTables::word2, Animated, {.initial = 1}).Check(IDC_FIREWORK_RANDOM_COLOR);
    // The box starts from a quarter to three quarters each way, so it covers the middle of the
    // picture.
    BindPercent(m_corners[0].x, &ColorTables::word3, kQuarter);
    BindPercent(m_corners[0].y, &ColorTables::word4, kQuarter);
    BindPercent(m_corners[1].x, &ColorTables::word5, kThreeQuarters);
    BindPercent(m_corners[1].y, &ColorTables::word6, kThreeQuarters);
    Bind(m_simultaneous, &ColorTables::word7, Animated, {.initial = 1}).Check(IDC_FIREWORK_SIMULTANEOUS);
    BindPercent(m_simultaneousCount, &ColorTables::word8, kHalf)
        .Slider(IDC_FIREWORK_SHELLS, IDC_FIREWORK_SHELLS_READOUT);
}

void CFireworkAutomatedDialog::UpdateControlStates() {
    // With random colours there is no base colour to vary from.
    EnableDlgItems({IDC_FIREWORK_COLOR_VARIATION, IDC_FIREWORK_COLOR_VARIATION_READOUT}, m_randomColor == 0);
    // The number of shells counts only when several may burst together.
    EnableDlgItems({IDC_FIREWORK_SHELLS, IDC_FIREWORK_SHELLS_READOUT}, m_simultaneous == 1);
}

}  // namespace lumox::fx
