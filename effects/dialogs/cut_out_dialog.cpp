/*
 * Serves six effects with one template. Cut Out and Three-D Effect take a mask file, Tint takes a
 * colour, and the other three have no settings and show a note instead. The same button opens the
 * file dialog or arms the eyedropper, so OnInitDialog labels it and OnChoose acts on it by
 * m_effectCode.
 */
#include "effects/dialogs/cut_out_dialog.h"

#include "platform/ui/resources.h"
#include "resources/fxpanel/cut_out.h"

namespace lumox::fx {
namespace {

int CaptionIdOf(EffectCode code) {
    switch (code) {
        case EffectCode::CutOut: return IDS_CUT_OUT;
        case EffectCode::ThreeDEffect: return IDS_THREE_D_EFFECT;
        case EffectCode::Tint: return IDS_TINT;
        case EffectCode::ColorToGray: return IDS_COLOR_TO_GRAY;
        case EffectCode::Invert: return IDS_INVERT;
        // Old Movie has no case of its own: its caption also goes to a code not listed here.
        default: return IDS_OLD_MOVIE;
    }
}

}  // namespace

CCutOutDialog::CCutOutDialog(EffectCode code, CWnd* parent)
    : CBoundEffectDialog(IDD_CUT_OUT, parent),
      m_mask(*this, IDC_CUT_OUT_FILE_NAME, m_maskPath),
      m_swatch(*this, IDC_CUT_OUT_SWATCH, m_tint),
      m_pick(*this, CEyedropper::kNoButton, m_swatch) {
    Bind(m_maskPath, &KeyframeRecord::text1, Animated).FillsBlanks("");
    Bind(m_tint, &KeyframeRecord::color1, Animated, kYellow);
    MapMessages(this, {{Clicked(IDC_CUT_OUT_CHOOSE), &CCutOutDialog::OnChoose}});
    // A tint is a colour that can blend from one keyframe to the next; the other effects have
    // nothing to blend.
    if (code != EffectCode::Tint) DisableInterpolationOption();
}

void CCutOutDialog::OnInitDialog() {
    CBoundEffectDialog::OnInitDialog();
    const bool tints = m_effectCode == EffectCode::Tint;
    const bool hasSetting = tints || m_effectCode == EffectCode::CutOut || m_effectCode == EffectCode::ThreeDEffect;
    SetWindowText(LoadString(CaptionIdOf(m_effectCode)));
    SetDlgItemText(IDC_CUT_OUT_CHOOSE, LoadString(tints ? IDS_CUT_OUT_PICK_COLOR : IDS_CUT_OUT_FILE));
    ShowDlgItems({IDC_CUT_OUT_CHOOSE, IDC_CUT_OUT_FILE_NAME}, hasSetting);
    ShowDlgItems({IDC_CUT_OUT_SWATCH}, tints);
    ShowDlgItems({IDC_CUT_OUT_NO_SETTINGS}, !hasSetting);
}

void CCutOutDialog::LoadFromKeyframe(const KeyframeRecord& key) {
    CBoundEffectDialog::LoadFromKeyframe(key);
    // Otherwise a pick still armed could change the keyframe just loaded.
    m_pick.Disarm();
}

void CCutOutDialog::OnChoose() {
    switch (m_effectCode) {
        case EffectCode::CutOut: m_mask.Choose(LoadString(IDS_PICK_CUT_OUT_MASK), CClipFileDialog::kImagesOnly); break;
        case EffectCode::ThreeDEffect: m_mask.Choose(LoadString(IDS_PICK_THREE_D_MASK)); break;
        case EffectCode::Tint: m_pick.Arm(); break;
        // The effects that end up here have their button hidden.
        default: break;
    }
}

}  // namespace lumox::fx
