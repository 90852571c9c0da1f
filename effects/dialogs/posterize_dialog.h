// Posterize: reduces one colour channel, or all, to a few levels.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CPosterizeDialog : public CBoundEffectDialog {
public:
    explicit CPosterizeDialog(CWnd* parent);

private:
    int m_levels = 0;
    int m_channel = 0;
};

}  // namespace lumox::fx
