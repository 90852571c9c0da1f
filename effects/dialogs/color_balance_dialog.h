// Color Balance: scales each colour channel by a percentage.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CColorBalanceDialog : public CBoundEffectDialog {
public:
    explicit CColorBalanceDialog(CWnd* parent);

private:
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};

}  // namespace lumox::fx
