// Emboss: shows the picture as a relief on a base colour, by taking a shifted copy away from it.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"

namespace lumox::fx {

class CEmbossDialog : public CBoundEffectDialog {
public:
    explicit CEmbossDialog(CWnd* parent);

private:
    int m_offsetH = 0;
    int m_offsetV = 0;  // upward, while the keyframe counts downward
    COLORREF m_baseColor = kBlack;

    CColorSwatch m_swatch;
    CEyedropper m_pickBase;
};

}  // namespace lumox::fx
