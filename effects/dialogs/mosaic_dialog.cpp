/*
 * Binds a block size from 1 to 100, which can differ between keyframes, and a choice of two modes
 * for the whole clip.
 */
#include "effects/dialogs/mosaic_dialog.h"

#include "resources/fxpanel/mosaic.h"

namespace lumox::fx {

CMosaicDialog::CMosaicDialog(CWnd* parent) : CBoundEffectDialog(IDD_MOSAIC, parent) {
    Bind(m_blockSize, &KeyframeRecord::param0, Animated, {.initial = 12, .min = 1, .max = 100})
        .Slider(IDC_MOSAIC_SIZE, IDC_MOSAIC_SIZE_READOUT);
    Bind(m_mosaicMode, &KeyframeRecord::param9, WholeClip).Radios({IDC_MOSAIC_NORMAL, IDC_MOSAIC_SPECIAL});
}

}  // namespace lumox::fx
