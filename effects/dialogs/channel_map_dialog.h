// Channel Map: feeds each colour channel from any channel of the clip, or from none.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CChannelMapDialog : public CBoundEffectDialog {
public:
    explicit CChannelMapDialog(CWnd* parent);

private:
    int m_srcForRed = 0;
    int m_srcForGreen = 0;
    int m_srcForBlue = 0;
};

}  // namespace lumox::fx
