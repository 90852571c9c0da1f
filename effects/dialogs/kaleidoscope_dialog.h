// Kaleidoscope: fills the picture with reflections of one eighth of it.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CKaleidoscopeDialog : public CBoundEffectDialog {
public:
    explicit CKaleidoscopeDialog(CWnd* parent);

private:
    int m_region = 0;
};

}  // namespace lumox::fx
