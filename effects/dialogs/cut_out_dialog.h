// Cut Out, Three-D Effect, Tint, Color To Gray, Invert and Old Movie: the effects with at most one file or one colour.
#pragma once

#include <string>

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"
#include "effects/pieces/file_slot.h"

namespace lumox::fx {

class CCutOutDialog : public CBoundEffectDialog {
public:
    CCutOutDialog(EffectCode code, CWnd* parent);

private:
    void OnInitDialog() override;
    void LoadFromKeyframe(const KeyframeRecord& key) override;
    void OnChoose();

    std::string m_maskPath;
    COLORREF m_tint = kBlack;

    CFileSlot m_mask;
    CColorSwatch m_swatch;
    CEyedropper m_pick;
};

}  // namespace lumox::fx
