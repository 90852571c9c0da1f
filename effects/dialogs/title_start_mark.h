// The triangle under the timeline at which a title starts, and the button that puts it at the cursor.
#pragma once

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

class CTitleStartMark : public CDialogPiece {
public:
    // `percent` is the dialog's member.
    CTitleStartMark(CEffectDialogBase& dialog, int& percent) : CDialogPiece(dialog), m_percent(percent) {}

    void Refresh() override;
    void Paint(CDC& dc) override;
    bool OnCommand(Command command) override;

private:
    int& m_percent;
};

}  // namespace lumox::fx
