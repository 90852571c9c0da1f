/*
 * Ties the wizard's members to keyframe fields and controls, colours first and geometry second.
 * The curves and the line hold references to these members, so they work on the same values that
 * the bindings load and store. The three members of m_mode change how the curves look, and so each
 * of them refreshes the curves when it changes.
 */
#include "effects/dialogs/gradient_wizard_dialog.h"

#include "resources/fxpanel/gradient_wizard.h"

namespace lumox::fx {
namespace {

constexpr Fraction kLineFraction{.unit = 16383, .onSave = Rounding::Nearest};
// The list does not offer it, but a keyframe may hold it. It has a number of cycles even when it repeats.
constexpr int kCountedFillStyle = 2;

}  // namespace

CGradientWizardDialog::CGradientWizardDialog(CWnd* parent) : CBoundEffectDialog(IDD_GRADIENT, parent) {
    BindColors();
    BindGeometry();
}

void CGradientWizardDialog::BindColors() {
    const auto refreshCurves = [this] { m_curves.Refresh(); };
    Bind(m_mode.colourModel, &KeyframeRecord::param7, WholeClip).Combo(IDC_GRADIENT_MODEL).OnChange(refreshCurves);
    Bind(m_mode.smooth, &KeyframeRecord::param9, WholeClip, {.initial = 1})
        .Check(IDC_GRADIENT_SMOOTH)
        .OnChange(refreshCurves);
    Bind(m_mode.transparencyOnly, QuadWord{0}, WholeClip).Check(IDC_GRADIENT_TRANSPARENCY_ONLY).OnChange(refreshCurves);
    BindCustom(Animated, m_curves.Access());
}

void CGradientWizardDialog::BindGeometry() {
    // Against the unit of 16383, the line starts at about a half both ways and ends at about a
    // quarter across and three quarters down.
    BindPoint(m_gradFrom, &KeyframeRecord::param0, &KeyframeRecord::param1, {8191, 8191}, kLineFraction);
    BindPoint(m_gradTo, &KeyframeRecord::param2, &KeyframeRecord::param3, {4095, 12285}, kLineFraction);
    Bind(m_fillStyle, &KeyframeRecord::param6, WholeClip).Combo(IDC_GRADIENT_FILL_STYLE);
    Bind(m_repeat, &KeyframeRecord::param10, WholeClip, {.initial = 1}).Check(IDC_GRADIENT_REPEAT);
    Bind(m_alternate, &KeyframeRecord::param8, WholeClip).Check(IDC_GRADIENT_ALTERNATE);
    // The initial value is in stored units but the limits are in slider units: 1000 / 1000 shows
    // as 1 cycle, within 0..10.
    Bind(m_cycles, &ColorTables::word9, Animated, {.initial = 1000, .min = 0, .max = 10, .onLoad = OnLoad::Keep})
        .Stored(Storage::Times(1000))
        .Slider(IDC_GRADIENT_CYCLES, IDC_GRADIENT_CYCLES_READOUT);
    Bind(m_gradOffset, &KeyframeRecord::param4, Animated, {.min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Stored(Storage::Times(100))
        .Slider(IDC_GRADIENT_OFFSET, IDC_GRADIENT_OFFSET_READOUT);
}

void CGradientWizardDialog::UpdateControlStates() {
    EnableDlgItems({IDC_GRADIENT_FROM_COLOR, IDC_GRADIENT_SAME_COLOR, IDC_GRADIENT_TO_COLOR},
                   m_mode.transparencyOnly == 0);
    // A number of cycles matters when the gradient does not repeat, or when the fill style is the
    // counted one.
    EnableDlgItems({IDC_GRADIENT_CYCLES_LABEL, IDC_GRADIENT_CYCLES, IDC_GRADIENT_CYCLES_READOUT},
                   m_repeat == 0 || m_fillStyle == kCountedFillStyle);
}

}  // namespace lumox::fx
