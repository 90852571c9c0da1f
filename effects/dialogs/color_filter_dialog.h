// Color Filter: shows the picture through glass of one of six colours.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/choice_grid.h"

namespace lumox::fx {

class CColorFilterDialog : public CBoundEffectDialog {
public:
    explicit CColorFilterDialog(CWnd* parent);

private:
    int m_filterColor = 0;
    CChoiceGrid m_swatches;
};

}  // namespace lumox::fx
