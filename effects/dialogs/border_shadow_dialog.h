// Border/Shadow: frames the clip with two borders, and casts a shadow behind it.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"

namespace lumox::fx {

class CBorderShadowDialog : public CBoundEffectDialog {
public:
    explicit CBorderShadowDialog(CWnd* parent);

private:
    // Both borders share this shape and differ only in the fields, controls and initial values
    // they are bound to.
    struct Border {
        int thickness = 0;
        int softness = 0;
        COLORREF color = kBlack;
    };

    void BindBorders();
    void BindShadow();

    Border m_outer;
    Border m_inner;
    int m_shadowTransparency = 0;
    Point m_shadowOffset;
    COLORREF m_shadowColor = kBlack;

    // Members are initialised in declaration order, so the swatches stand after the colours they
    // refer to and before the pickers built from them.
    CColorSwatch m_outerSwatch;
    CColorSwatch m_innerSwatch;
    CColorSwatch m_shadowSwatch;
    CEyedropper m_outerPick;
    CEyedropper m_innerPick;
    CEyedropper m_shadowPick;
};

}  // namespace lumox::fx
