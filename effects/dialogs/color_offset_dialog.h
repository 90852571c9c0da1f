// Color Offset: shifts each colour channel across the picture on its own.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CColorOffsetDialog : public CBoundEffectDialog {
public:
    explicit CColorOffsetDialog(CWnd* parent);

private:
    int m_redH = 0;
    int m_redV = 0;
    int m_greenH = 0;
    int m_greenV = 0;
    int m_blueH = 0;
    int m_blueV = 0;
};

}  // namespace lumox::fx
