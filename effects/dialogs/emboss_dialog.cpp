/*
 * Binds the shift of the relief and its base colour, which the user sets through the swatch or the
 * eyedropper.
 */
#include "effects/dialogs/emboss_dialog.h"

#include "resources/fxpanel/emboss.h"

namespace lumox::fx {

CEmbossDialog::CEmbossDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_EMBOSS, parent),
      m_swatch(*this, IDC_EMBOSS_SWATCH, m_baseColor),
      m_pickBase(*this, IDC_EMBOSS_PICK_COLOR, m_swatch) {
    constexpr NumberOptions kOffset{.initial = 3, .min = -20, .max = 20};
    Bind(m_offsetH, &KeyframeRecord::param0, Animated, kOffset)
        .Slider(IDC_EMBOSS_HORIZONTAL, IDC_EMBOSS_HORIZONTAL_READOUT);
    // The sign turns on the way to the keyframe: 5 upward is stored as -5. The swapped scale puts
    // 20 at the top of the slider.
    Bind(m_offsetV, &KeyframeRecord::param1, Animated, kOffset)
        .Stored(Storage::Times(-1))
        .Slider(IDC_EMBOSS_VERTICAL, IDC_EMBOSS_VERTICAL_READOUT, SliderScale::Linear(kOffset.max, kOffset.min));
    Bind(m_baseColor, &KeyframeRecord::color1, Animated, kGrey);
}

}  // namespace lumox::fx
