// Displacement: shifts each pixel sideways by one mask, and up or down by another.
#pragma once

#include <string>

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/file_slot.h"

namespace lumox::fx {

class CDisplacementDialog : public CBoundEffectDialog {
public:
    explicit CDisplacementDialog(CWnd* parent);

private:
    int m_strengthX = 0;
    int m_strengthY = 0;
    std::string m_maskX;
    std::string m_maskY;

    CFileSlot m_fileX;
    CFileSlot m_fileY;
};

}  // namespace lumox::fx
