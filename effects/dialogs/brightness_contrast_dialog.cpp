/*
 * Binds the channel list to one value for the whole clip, and the two sliders, each from -100 to
 * 100, to animated keyframe fields.
 */
#include "effects/dialogs/brightness_contrast_dialog.h"

#include "resources/fxpanel/brightness_contrast.h"

namespace lumox::fx {

CBrightnessContrastDialog::CBrightnessContrastDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_BRIGHTNESS_CONTRAST, parent) {
    Bind(m_channel, &ColorTables::word3, WholeClip).Combo(IDC_BRIGHTNESS_CHANNEL);
    Bind(m_brightness, &KeyframeRecord::param0, Animated, {.min = -100, .max = 100})
        .Slider(IDC_BRIGHTNESS, IDC_BRIGHTNESS_READOUT);
    Bind(m_contrast, &KeyframeRecord::param1, Animated, {.min = -100, .max = 100})
        .Slider(IDC_CONTRAST, IDC_CONTRAST_READOUT);
}

}  // namespace lumox::fx
