// Solarize, Binary Color, Sharpen, Smoothen and Crystallize: the effects whose only setting is one number.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CSingleValueEffectDialog : public CBoundEffectDialog {
public:
    CSingleValueEffectDialog(EffectCode code, CWnd* parent);

private:
    void OnInitDialog() override;

    int m_value = 0;
};

}  // namespace lumox::fx
