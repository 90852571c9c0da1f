/*
 * Binds the trail's style, decay and option value to keyframe fields, and opens a second dialog
 * for the styles that have an option. The style drives the rest: UpdateControlStates derives both
 * the description and the state of the options button from it.
 */
#include "effects/dialogs/trailing_effect_dialog.h"

#include <string>

#include "effects/dialogs/trailing_option_dialog.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/trailing_effect.h"

namespace lumox::fx {
namespace {

std::string DescriptionOf(int style) {
    switch (style) {
        case SweepTrail: return LoadString(IDS_ABOUT_SWEEP);
        case DefocusTrail: return LoadString(IDS_ABOUT_DEFOCUS);
        case RainbowTrail: return LoadString(IDS_ABOUT_RAINBOW);
        // NoTrail and unknown numbers end up here; the empty text clears the description of the
        // style shown before.
        default: return {};
    }
}

}  // namespace

CTrailingEffectDialog::CTrailingEffectDialog(CWnd* parent) : CBoundEffectDialog(IDD_TRAILING_EFFECT, parent) {
    // The other two styles come only from stored keyframes, and stay until the user picks one of these.
    Bind(m_style, &KeyframeRecord::param6, WholeClip).Combo(IDC_TRAIL_STYLE, {NoTrail, DefocusTrail});
    // The field holds what is left to 100: a slider at 30 is stored as 70.
    Bind(m_decay, &KeyframeRecord::param0, WholeClip, {.initial = 50, .min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Stored(Storage::Complement(100))
        .Slider(IDC_TRAIL_DECAY, IDC_TRAIL_DECAY_READOUT);
    Bind(m_optionValue, &KeyframeRecord::param5, WholeClip, {.initial = 50});
    MapMessages(this, {{Clicked(IDC_TRAIL_OPTIONS), &CTrailingEffectDialog::OnOptions}});
    HideKeyframeStrip();
}

// Keyframes that came in unlike are made alike at once.
void CTrailingEffectDialog::InitControls() {
    CBoundEffectDialog::InitControls();
    StoreChange();
}

void CTrailingEffectDialog::UpdateControlStates() {
    EnableDlgItems({IDC_TRAIL_OPTIONS}, m_style == DefocusTrail || m_style == RainbowTrail);
    SetDlgItemText(IDC_TRAIL_DESCRIPTION, DescriptionOf(m_style));
}

// The options dialog works on its own copies, so after a cancel neither the member nor the
// keyframes have changed.
void CTrailingEffectDialog::OnOptions() {
    CTrailingOptionDialog options(m_style, m_optionValue);
    if (options.DoModal() != IDOK) return;
    m_optionValue = options.Value();
    StoreChange();
}

}  // namespace lumox::fx
