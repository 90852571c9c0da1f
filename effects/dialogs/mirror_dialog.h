// Mirror: reflects one half of the picture onto the other.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CMirrorDialog : public CBoundEffectDialog {
public:
    explicit CMirrorDialog(CWnd* parent);

private:
    int m_mirrorMode = 0;
};

}  // namespace lumox::fx
