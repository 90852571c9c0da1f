// Transparency Assignment: lets the tracks below show through, evenly, by a key colour, or by a mask.
#pragma once

#include <string>

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"
#include "effects/pieces/file_slot.h"

namespace lumox::fx {

class CTransparencyDialog : public CBoundEffectDialog {
public:
    explicit CTransparencyDialog(CWnd* parent);

private:
    void UpdateControlStates() override;
    void OnFile();

    int m_style = 0;
    int m_reverse = 0;
    int m_transparency = 0;
    int m_tolerance = 0;
    COLORREF m_keyColor = kBlack;
    std::string m_path;

    CColorSwatch m_swatch;
    CEyedropper m_pick;
    CFileSlot m_file;
};

}  // namespace lumox::fx
