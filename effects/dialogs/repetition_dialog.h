// Repetition: tiles the frame with columns and rows of small copies of the picture.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/number_edit.h"

namespace lumox::fx {

class CRepetitionDialog : public CBoundEffectDialog {
public:
    explicit CRepetitionDialog(CWnd* parent);

private:
    int m_columns = 0;
    int m_rows = 0;
    int m_movieQuality = 0;

    CNumberEdit m_columnsEdit;
    CNumberEdit m_rowsEdit;
};

}  // namespace lumox::fx
