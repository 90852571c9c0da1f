// Trailing Effect: leaves fading trails behind whatever moves. Its settings hold for the whole clip.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CTrailingEffectDialog : public CBoundEffectDialog {
public:
    explicit CTrailingEffectDialog(CWnd* parent);

private:
    bool CanSaveAtCursor() const override { return true; }
    void InitControls() override;
    void UpdateControlStates() override;
    void OnOptions();

    int m_style = 0;
    int m_decay = 0;
    int m_optionValue = 0;
};

}  // namespace lumox::fx
