/*
 * Ties a mask's file name and a strength from 0 to 100 to a keyframe: the name goes through a file
 * slot with its own button, the strength through a slider.
 */
#include "effects/dialogs/texturize_dialog.h"

#include "platform/ui/resources.h"
#include "resources/fxpanel/texturize.h"

namespace lumox::fx {

CTexturizeDialog::CTexturizeDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_TEXTURIZE, parent),
      m_file(*this, IDC_TEXTURIZE_FILE_NAME, m_maskFile,
             {.buttonId = IDC_TEXTURIZE_FILE, .title = LoadString(IDS_PICK_TEXTURIZE_MASK)}) {
    Bind(m_maskFile, &KeyframeRecord::text1, Animated).FillsBlanks("");
    Bind(m_strength, &KeyframeRecord::param0, Animated, {.initial = 50, .min = 0, .max = 100})
        .Slider(IDC_TEXTURIZE_STRENGTH, IDC_TEXTURIZE_STRENGTH_READOUT);
}

}  // namespace lumox::fx
