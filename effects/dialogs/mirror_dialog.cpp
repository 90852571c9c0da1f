/*
 * Binds one choice among four sides for the whole clip, and disables the interpolation option, as
 * nothing here varies between keyframes.
 */
#include "effects/dialogs/mirror_dialog.h"

#include "resources/fxpanel/mirror.h"

namespace lumox::fx {

CMirrorDialog::CMirrorDialog(CWnd* parent) : CBoundEffectDialog(IDD_MIRROR, parent) {
    Bind(m_mirrorMode, &KeyframeRecord::param9, WholeClip)
        .Radios({IDC_MIRROR_LEFT, IDC_MIRROR_RIGHT, IDC_MIRROR_TOP, IDC_MIRROR_BOTTOM});
    DisableInterpolationOption();
}

}  // namespace lumox::fx
