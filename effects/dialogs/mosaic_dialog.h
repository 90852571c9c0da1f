// Mosaic: breaks the picture into blocks of one colour each.
#pragma once

#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CMosaicDialog : public CBoundEffectDialog {
public:
    explicit CMosaicDialog(CWnd* parent);

private:
    int m_blockSize = 0;
    int m_mosaicMode = 0;
};

}  // namespace lumox::fx
