/*
 * Ties the chroma keying controls to the fields of a keyframe, one Bind call for each setting. The
 * mode steers the rest: while m_lumaMode is 0, the hue controls show, the eyedropper is enabled
 * and the swatch lets the user choose a colour.
 */
#include "effects/dialogs/chroma_keying_dialog.h"

#include "effects/framework/effect_utils.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/chroma_keying.h"

namespace lumox::fx {

CChromaKeyingDialog::CChromaKeyingDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_CHROMA_KEYING, parent),
      m_swatch(*this, IDC_KEYING_SWATCH, m_keyColor,
               {.canChoose = [this] { return KeysByColor(); }, .adjust = SnapToGrey}),
      m_pick(*this, IDC_KEYING_PICK, m_swatch) {
    // KeysByColor compares with 0 alone, so a stored mode that has no button here counts as luma.
    Bind(m_lumaMode, &KeyframeRecord::param0, WholeClip)
        .Radios({IDC_KEYING_CHROMA, IDC_KEYING_LUMA}, Unlisted::MarksNone);
    Bind(m_reverse, &KeyframeRecord::param1, WholeClip).Check(IDC_KEYING_REVERSE);
    Bind(m_saturationTolerance, &KeyframeRecord::param2, Animated,
         {.initial = 50, .min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Slider(IDC_KEYING_SATURATION, IDC_KEYING_SATURATION_READOUT);
    // The keyframe holds the complement to 100: a slider at 70 is stored as 30.
    Bind(m_transparency, &KeyframeRecord::param3, Animated, {.initial = 100, .min = 0, .max = 100})
        .Stored(Storage::Complement(100))
        .Slider(IDC_KEYING_TRANSPARENCY, IDC_KEYING_TRANSPARENCY_READOUT);
    Bind(m_hueTolerance, &KeyframeRecord::param5, Animated,
         {.initial = 30, .min = 0, .max = 180, .step = 5, .onLoad = OnLoad::Keep})
        .Slider(IDC_KEYING_HUE, IDC_KEYING_HUE_READOUT);
    Bind(m_keyColor, &KeyframeRecord::color1, Animated, kYellow);
}

void CChromaKeyingDialog::UpdateControlStates() {
    ShowDlgItems({IDC_KEYING_HUE, IDC_KEYING_HUE_LABEL, IDC_KEYING_HUE_READOUT, IDC_KEYING_HUE_UNIT}, KeysByColor());
    EnableDlgItems({IDC_KEYING_PICK}, KeysByColor());
    // One slider and one field serve both modes, so the label has to say which meaning applies.
    SetDlgItemText(IDC_KEYING_SATURATION_LABEL,
                   LoadString(KeysByColor() ? IDS_SATURATION_TOLERANCE : IDS_LUMINANCE_THRESHOLD));
}

}  // namespace lumox::fx
