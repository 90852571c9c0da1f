/*
 * Binds two strengths and two mask files, one of each for either direction. The strengths go to
 * sliders; the paths go to file slots, each with its own button and dialog title.
 */
#include "effects/dialogs/displacement_dialog.h"

#include "platform/ui/resources.h"
#include "resources/fxpanel/displacement.h"

namespace lumox::fx {

// The slots are built on m_maskX and m_maskY, so the header must keep those strings declared ahead
// of them.
CDisplacementDialog::CDisplacementDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_DISPLACEMENT, parent),
      m_fileX(*this, IDC_DISPLACEMENT_X_FILE_NAME, m_maskX,
              {.buttonId = IDC_DISPLACEMENT_X_FILE, .title = LoadString(IDS_PICK_HORIZONTAL_MASK)}),
      m_fileY(*this, IDC_DISPLACEMENT_Y_FILE_NAME, m_maskY,
              {.buttonId = IDC_DISPLACEMENT_Y_FILE, .title = LoadString(IDS_PICK_VERTICAL_MASK)}) {
    // Both directions start at 15, so a mask shows its effect as soon as it is picked.
    constexpr NumberOptions kStrength{.initial = 15, .min = 0, .max = 100};
    Bind(m_strengthX, &KeyframeRecord::param0, Animated, kStrength)
        .Slider(IDC_DISPLACEMENT_X_STRENGTH, IDC_DISPLACEMENT_X_READOUT);
    Bind(m_strengthY, &KeyframeRecord::param1, Animated, kStrength)
        .Slider(IDC_DISPLACEMENT_Y_STRENGTH, IDC_DISPLACEMENT_Y_READOUT);
    // A keyframe that holds `kNoFile` goes without a mask; only an empty text takes another keyframe's.
    Bind(m_maskX, &KeyframeRecord::text1, Animated, kNoFile).FillsBlanks("");
    Bind(m_maskY, &KeyframeRecord::text2, Animated, kNoFile).FillsBlanks("");
}

}  // namespace lumox::fx
