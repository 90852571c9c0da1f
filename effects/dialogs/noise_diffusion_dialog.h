// Noise Diffusion, Hue and Saturation, and Black/White Balance: the effects that are set with two sliders.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CNoiseDiffusionDialog : public CBoundEffectDialog {
public:
    CNoiseDiffusionDialog(EffectCode code, CWnd* parent);

private:
    void OnInitDialog() override;

    int m_value1 = 0;
    int m_value2 = 0;
    int m_shiftColors = 0;  // only Noise Diffusion offers it; the others carry it along
};

}  // namespace lumox::fx
