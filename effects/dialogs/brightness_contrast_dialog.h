// Brightness and Contrast, of one colour channel or of all.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CBrightnessContrastDialog : public CBoundEffectDialog {
public:
    explicit CBrightnessContrastDialog(CWnd* parent);

private:
    int m_channel = 0;
    int m_brightness = 0;
    int m_contrast = 0;
};

}  // namespace lumox::fx
