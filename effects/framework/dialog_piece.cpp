/*
 * Registers a piece with its dialog, before the derived part is constructed.
 */
#include "effects/framework/dialog_piece.h"

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

CDialogPiece::CDialogPiece(CEffectDialogBase& dialog) : m_dialog(dialog) {
    dialog.AddPiece(*this);
}

}  // namespace lumox::fx
