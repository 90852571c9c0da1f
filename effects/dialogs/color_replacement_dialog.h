// Color Replacement, which turns one colour into another, and Color Pass, which lets only that one through.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"

namespace lumox::fx {

class CColorReplacementDialog : public CBoundEffectDialog {
public:
    CColorReplacementDialog(EffectCode code, CWnd* parent);

private:
    void OnInitDialog() override;
    void LoadFromKeyframe(const KeyframeRecord& key) override;

    COLORREF m_oldColor = kBlack;
    COLORREF m_newColor = kBlack;
    int m_keepShade = 0;
    int m_reverse = 0;
    int m_colorTolerance = 0;
    int m_satTolerance = 0;

    CColorSwatch m_oldSwatch;
    CColorSwatch m_newSwatch;
    CEyedropper m_pickOld;
    CEyedropper m_pickNew;
};

}  // namespace lumox::fx
