/*
 * Binds the strength of the noise, 0 to 255 and able to vary by keyframe, and its colour choice
 * for the whole clip.
 */
#include "effects/dialogs/noise_color_dialog.h"

#include "resources/fxpanel/noise_color.h"

namespace lumox::fx {

CNoiseColorDialog::CNoiseColorDialog(CWnd* parent) : CBoundEffectDialog(IDD_NOISE_COLOR, parent) {
    Bind(m_variation, &KeyframeRecord::param0, Animated, {.initial = 60, .min = 0, .max = 255})
        .Slider(IDC_NOISE_VARIATION, IDC_NOISE_VARIATION_READOUT);
    Bind(m_noiseColor, &KeyframeRecord::param1, WholeClip).Combo(IDC_NOISE_COLOR);
}

}  // namespace lumox::fx
