/*
 * Serves two effects with one template. The constructor binds the same fields for both and lets
 * the effect code decide which flag the check box shows; OnInitDialog then sets the captions and
 * hides what Color Pass has no use for. Each eyedropper works through its swatch, which holds the
 * colour member.
 */
#include "effects/dialogs/color_replacement_dialog.h"

#include "effects/framework/effect_utils.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/color_replacement.h"

namespace lumox::fx {

CColorReplacementDialog::CColorReplacementDialog(EffectCode code, CWnd* parent)
    : CBoundEffectDialog(IDD_COLOR_REPLACEMENT, parent),
      m_oldSwatch(*this, IDC_REPLACE_OLD_SWATCH, m_oldColor, {.adjust = SnapToGrey}),
      m_newSwatch(*this, IDC_REPLACE_NEW_SWATCH, m_newColor, {.adjust = SnapToGrey}),
      m_pickOld(*this, IDC_REPLACE_PICK_OLD, m_oldSwatch),
      m_pickNew(*this, IDC_REPLACE_PICK_NEW, m_newSwatch) {
    Bind(m_oldColor, &KeyframeRecord::color1, Animated, kRed);
    Bind(m_newColor, &KeyframeRecord::color2, Animated, kBlue);
    Bind(m_colorTolerance, &ColorTables::word0, Animated, {.initial = 30, .min = 0, .max = 180, .step = 5})
        .Slider(IDC_REPLACE_COLOR_TOLERANCE, IDC_REPLACE_COLOR_READOUT);
    Bind(m_satTolerance, &ColorTables::word4, Animated, {.initial = 50, .min = 0, .max = 100})
        .Slider(IDC_REPLACE_SATURATION_TOLERANCE, IDC_REPLACE_SATURATION_READOUT);

    // The one check box shows the flag of the effect at hand, and turns both over.
    CNumberSetting& keepShade = Bind(m_keepShade, &ColorTables::word1, WholeClip, {.initial = 1});
    CNumberSetting& reverse = Bind(m_reverse, &ColorTables::word2, WholeClip);
    // The flags start as 1 and 0. Check flips the one it shows and the handler flips the other, so
    // a pair that is opposite stays so: 1 and 0 become 0 and 1.
    if (code == EffectCode::ColorReplacement) {
        keepShade.Check(IDC_REPLACE_OPTION).OnChange([this] { m_reverse = m_reverse == 0 ? 1 : 0; });
    } else {
        reverse.Check(IDC_REPLACE_OPTION).OnChange([this] { m_keepShade = m_keepShade == 0 ? 1 : 0; });
    }
}

void CColorReplacementDialog::OnInitDialog() {
    CBoundEffectDialog::OnInitDialog();
    // The constructor went by its argument, so m_effectCode must name the same effect, or the
    // caption would not fit the flag behind the check box.
    const bool replaces = m_effectCode == EffectCode::ColorReplacement;
    SetWindowText(LoadString(replaces ? IDS_COLOR_REPLACEMENT : IDS_COLOR_PASS));
    SetDlgItemText(IDC_REPLACE_OPTION, LoadString(replaces ? IDS_KEEP_SHADE : IDS_PASS_REVERSE));
    SetDlgItemText(IDC_REPLACE_PICK_OLD, LoadString(replaces ? IDS_OLD_COLOR : IDS_PICK_PASSED_COLOR));
    ShowDlgItems({IDC_REPLACE_PICK_NEW, IDC_REPLACE_NEW_SWATCH}, replaces);
}

void CColorReplacementDialog::LoadFromKeyframe(const KeyframeRecord& key) {
    CBoundEffectDialog::LoadFromKeyframe(key);
    // A pick begun on one keyframe must not end up in the next one loaded.
    m_pickOld.Disarm();
    m_pickNew.Disarm();
}

}  // namespace lumox::fx
