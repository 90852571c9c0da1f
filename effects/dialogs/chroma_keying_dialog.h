// Chroma Keying: makes the pixels near a key colour, or beyond a luminance, transparent.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"

namespace lumox::fx {

class CChromaKeyingDialog : public CBoundEffectDialog {
public:
    explicit CChromaKeyingDialog(CWnd* parent);

private:
    bool KeysByColor() const { return m_lumaMode == 0; }
    void UpdateControlStates() override;

    COLORREF m_keyColor = kBlack;
    int m_hueTolerance = 0;
    int m_saturationTolerance = 0;  // in luma mode, the luminance threshold
    int m_reverse = 0;
    int m_transparency = 0;
    int m_lumaMode = 0;  // its buttons are hidden: only a stored keyframe sets it

    CColorSwatch m_swatch;
    CEyedropper m_pick;
};

}  // namespace lumox::fx
