// Texturize: presses the texture of a mask into the picture.
#pragma once

#include <string>

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/file_slot.h"

namespace lumox::fx {

class CTexturizeDialog : public CBoundEffectDialog {
public:
    explicit CTexturizeDialog(CWnd* parent);

private:
    std::string m_maskFile;
    int m_strength = 0;

    CFileSlot m_file;
};

}  // namespace lumox::fx
