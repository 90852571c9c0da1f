/*
 * Edits two kinds of highlight, sparkle and flare, through one shared set of controls, together
 * with the settings that place them. Both kinds are bound to keyframe fields all the time, and
 * m_mode decides which of them the shared controls show. Changing the mode points the colour
 * swatches at the other kind's members, while UpdateControlStates swaps the captions and shows or
 * hides what belongs to one kind alone.
 */
#include "effects/dialogs/highlight_dialog.h"

#include <array>

#include "platform/ui/resources.h"
#include "resources/fxpanel/highlight.h"

namespace lumox::fx {
namespace {

constexpr NumberOptions kLevel{.initial = 50, .min = 0, .max = 100};

constexpr std::array<int, 7> kArmControls = {
    IDC_HIGHLIGHT_ARMS,        IDC_HIGHLIGHT_ARMS_LABEL,    IDC_HIGHLIGHT_ARMS_READOUT, IDC_HIGHLIGHT_ANGLE,
    IDC_HIGHLIGHT_ANGLE_LABEL, IDC_HIGHLIGHT_ANGLE_READOUT, IDC_HIGHLIGHT_ANGLE_UNIT};
// These and the arm controls are disabled while the shown kind is off. The enabling check box is
// left out of both lists, since otherwise a kind that is off could not be turned on again.
constexpr std::array<int, 10> kOtherKindControls = {
    IDC_HIGHLIGHT_KIND_GROUP, IDC_HIGHLIGHT_INTENSITY,   IDC_HIGHLIGHT_INTENSITY_LABEL, IDC_HIGHLIGHT_INTENSITY_READOUT,
    IDC_HIGHLIGHT_VARIATION,  IDC_HIGHLIGHT_OUTER_RING,  IDC_HIGHLIGHT_PICK_OUTER,      IDC_HIGHLIGHT_OUTER_SWATCH,
    IDC_HIGHLIGHT_PICK_INNER, IDC_HIGHLIGHT_INNER_SWATCH};

}  // namespace

// The swatches start on the sparkle's colours to match the initial m_mode. Each eyedropper works
// through its swatch, and so follows when the swatch moves to the other kind.
CHighlightDialog::CHighlightDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_HIGHLIGHT, parent),
      m_marker(*this, m_point, {.isInUse = [this] { return m_manual != 0; }}),
      m_outerSwatch(*this, IDC_HIGHLIGHT_OUTER_SWATCH, m_sparkle.outerColor),
      m_innerSwatch(*this, IDC_HIGHLIGHT_INNER_SWATCH, m_sparkle.innerColor),
      m_outerPick(*this, IDC_HIGHLIGHT_PICK_OUTER, m_outerSwatch),
      m_innerPick(*this, IDC_HIGHLIGHT_PICK_INNER, m_innerSwatch) {
    // The mode only selects what the dialog shows, so it has no keyframe field.
    BindUnstored(m_mode).Combo(IDC_HIGHLIGHT_KIND).OnChange([this] { OnModeChanged(); });
    BindSparkle();
    BindFlare();
    BindPlacement();
}

void CHighlightDialog::BindSparkle() {
    // BindFlare binds the same check boxes and intensity slider to its own members. These
    // conditions keep the two apart, so a control serves one kind at a time. The arms and the
    // angle need none, as their controls are the sparkle's alone.
    const auto shown = [this] { return m_mode == Sparkle; };
    Bind(m_sparkle.enabled, &KeyframeRecord::param2, WholeClip, {.initial = 1}).Check(IDC_HIGHLIGHT_ENABLE).When(shown);
    Bind(m_sparkle.intensity, &ColorTables::word6, Animated, kLevel)
        .Slider(IDC_HIGHLIGHT_INTENSITY, IDC_HIGHLIGHT_INTENSITY_READOUT)
        .When(shown);
    Bind(m_arms, &ColorTables::word3, Animated, {.initial = 4, .min = 1, .max = 10})
        .Slider(IDC_HIGHLIGHT_ARMS, IDC_HIGHLIGHT_ARMS_READOUT);
    Bind(m_angle, &ColorTables::word5, Animated, {.initial = 60, .min = -180, .max = 180, .step = 5})
        .Slider(IDC_HIGHLIGHT_ANGLE, IDC_HIGHLIGHT_ANGLE_READOUT);
    Bind(m_lowerIntensityArms, &ColorTables::word4, WholeClip).Check(IDC_HIGHLIGHT_VARIATION).When(shown);
    Bind(m_sparkle.outerColor, &KeyframeRecord::color3, Animated, kRed);
    Bind(m_sparkle.innerColor, &KeyframeRecord::color4, Animated, kWhite);
}

void CHighlightDialog::BindFlare() {
    const auto shown = [this] { return m_mode == Flare; };
    Bind(m_flare.enabled, &KeyframeRecord::param3, WholeClip).Check(IDC_HIGHLIGHT_ENABLE).When(shown);
    Bind(m_flare.intensity, &ColorTables::word2, Animated, kLevel)
        .Slider(IDC_HIGHLIGHT_INTENSITY, IDC_HIGHLIGHT_INTENSITY_READOUT)
        .When(shown);
    // The box reads as "no decay" in this mode while the member says that there is decay, hence
    // the inverse: a ticked box means 0.
    Bind(m_flareDecay, &ColorTables::word0, WholeClip).InverseCheck(IDC_HIGHLIGHT_VARIATION).When(shown);
    Bind(m_outerRing, &ColorTables::word1, WholeClip).Check(IDC_HIGHLIGHT_OUTER_RING);
    Bind(m_flare.outerColor, &KeyframeRecord::color1, Animated, kRed);
    Bind(m_flare.innerColor, &KeyframeRecord::color2, Animated, kWhite);
}

void CHighlightDialog::BindPlacement() {
    // The marker is in use only while m_manual is set, so the preview has to be redrawn when it
    // changes.
    Bind(m_manual, &KeyframeRecord::param4, WholeClip).Check(IDC_HIGHLIGHT_MANUAL).OnChange([this] {
        InvalidatePreview();
    });
    BindPoint(m_point, &KeyframeRecord::param0, &KeyframeRecord::param1, {16383, 16383}, {.lowest = 0});
    Bind(m_autoDetection, &KeyframeRecord::param5, WholeClip, {.initial = 1}).Check(IDC_HIGHLIGHT_AUTO);
    Bind(m_threshold, &ColorTables::word7, Animated, kLevel)
        .Slider(IDC_HIGHLIGHT_THRESHOLD, IDC_HIGHLIGHT_THRESHOLD_READOUT);
    Bind(m_minDistance, &ColorTables::word8, Animated, {.initial = 10, .min = 0, .max = 100})
        .Slider(IDC_HIGHLIGHT_DISTANCE, IDC_HIGHLIGHT_DISTANCE_READOUT);
    Bind(m_maxNumber, &ColorTables::word9, Animated, {.initial = 10, .min = 1, .max = 20})
        .Slider(IDC_HIGHLIGHT_COUNT, IDC_HIGHLIGHT_COUNT_READOUT);
}

void CHighlightDialog::OnModeChanged() {
    // Both swatches must point at the new kind's colours before the pieces are refreshed, or they
    // would show the old ones.
    m_outerSwatch.ShowMember(ShownKind().outerColor);
    m_innerSwatch.ShowMember(ShownKind().innerColor);
    RefreshPieces();
}

void CHighlightDialog::UpdateControlStates() {
    const bool sparkle = m_mode == Sparkle;
    SetDlgItemText(IDC_HIGHLIGHT_KIND_GROUP, LoadString(sparkle ? IDS_SPARKLE : IDS_FLARE));
    SetDlgItemText(IDC_HIGHLIGHT_VARIATION, LoadString(sparkle ? IDS_LOWER_INTENSITY_ARMS : IDS_NO_DECAY));
    ShowDlgItems(kArmControls, sparkle);
    ShowDlgItems({IDC_HIGHLIGHT_OUTER_RING}, !sparkle);

    const bool enabled = ShownKind().enabled != 0;
    EnableDlgItems(kArmControls, enabled);
    EnableDlgItems(kOtherKindControls, enabled);
}

}  // namespace lumox::fx
