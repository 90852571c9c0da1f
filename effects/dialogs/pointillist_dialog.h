// Pointillist: paints the picture in dots.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CPointillistDialog : public CBoundEffectDialog {
public:
    explicit CPointillistDialog(CWnd* parent);

private:
    int m_dotSize = 0;
    int m_spacingX = 0;
    int m_spacingY = 0;  // may differ until the slider, which sets both, is moved
};

}  // namespace lumox::fx
