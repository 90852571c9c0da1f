/*
 * Binds three radio buttons to one mode for the whole clip, with no interpolation between
 * keyframes.
 */
#include "effects/dialogs/flip_dialog.h"

#include "resources/fxpanel/flip.h"

namespace lumox::fx {

CFlipDialog::CFlipDialog(CWnd* parent) : CBoundEffectDialog(IDD_FLIP, parent) {
    Bind(m_flipMode, &KeyframeRecord::param9, WholeClip)
        .Radios({IDC_FLIP_HORIZONTAL, IDC_FLIP_VERTICAL, IDC_FLIP_BOTH});
    DisableInterpolationOption();
}

}  // namespace lumox::fx
