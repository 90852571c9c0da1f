// Flip: turns the picture over about one axis or both.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CFlipDialog : public CBoundEffectDialog {
public:
    explicit CFlipDialog(CWnd* parent);

private:
    int m_flipMode = 0;
};

}  // namespace lumox::fx
