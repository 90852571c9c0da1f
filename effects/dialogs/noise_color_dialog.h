// Noise Color: speckles the picture with random changes of one colour, or of all.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CNoiseColorDialog : public CBoundEffectDialog {
public:
    explicit CNoiseColorDialog(CWnd* parent);

private:
    int m_variation = 0;
    int m_noiseColor = 0;
};

}  // namespace lumox::fx
