/*
 * Runs a dialog in which the chosen blur type becomes the effect code and the other controls edit
 * stored values. The constructor ties each member to its record field, limits and controls. From
 * then on m_effectCode decides, through IsRadial and UpdateControlStates, when the centre marker
 * is in use, which groups are enabled and how the direction buttons read.
 */
#include "effects/dialogs/blur_dialog.h"

#include <cstdlib>

#include "platform/ui/resources.h"
#include "resources/fxpanel/blur.h"

namespace lumox::fx {
namespace {

enum OutsideEdge : int { SolidColor = 0, TransparentBackground = 2 };

}  // namespace

// The marker and swatch conditions are lambdas, so they read the type and the edge setting when
// asked, not at construction.
CBlurDialog::CBlurDialog(EffectCode code, CWnd* parent)
    : CBoundEffectDialog(IDD_BLUR, parent),
      m_type(static_cast<int>(code)),
      m_marker(*this, m_centre, {.hiding = Hiding::HidesOnly, .isInUse = [this] { return IsRadial(); }}),
      m_swatch(*this, IDC_BLUR_SWATCH, m_edgeColor, {.canChoose = [this] { return m_outsideEdge == SolidColor; }}) {
    // The type has no record field of its own, so a change is copied to m_effectCode, and that
    // happens before the preview is invalidated.
    BindUnstored(m_type)
        .RadioValues({{IDC_BLUR_RADIAL_SPIN, static_cast<int>(EffectCode::RadialSpinBlur)},
                      {IDC_BLUR_RADIAL_ZOOM, static_cast<int>(EffectCode::RadialZoomBlur)},
                      {IDC_BLUR_MOTION, static_cast<int>(EffectCode::MotionBlur)},
                      {IDC_BLUR_GAUSSIAN, static_cast<int>(EffectCode::GaussianBlur)}},
                     Unlisted::MarksNone)
        .OnChange([this] {
            m_effectCode = static_cast<EffectCode>(m_type);
            InvalidatePreview();
        });
    BindPoint(m_centre, &KeyframeRecord::param0, &KeyframeRecord::param1, {16383, 16383}, {.lowest = 0});
    Bind(m_strength, &KeyframeRecord::param2, Animated, {.initial = 50, .min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Slider(IDC_BLUR_STRENGTH, IDC_BLUR_STRENGTH_READOUT);
    Bind(m_motionAngle, &KeyframeRecord::param3, Animated, {.min = -360, .max = 360, .step = 5, .onLoad = OnLoad::Keep})
        .Slider(IDC_BLUR_ANGLE, IDC_BLUR_ANGLE_READOUT);
    Bind(m_direction, &KeyframeRecord::param4, WholeClip)
        .Radios({IDC_BLUR_CLOCKWISE_OR_IN, IDC_BLUR_COUNTERCLOCKWISE_OR_OUT});
    // The two listed values are 0 and 2, so a stored 1 matches neither button.
    Bind(m_outsideEdge, &ColorTables::word9, WholeClip, {.initial = TransparentBackground})
        .RadioValues({{IDC_BLUR_TRANSPARENT, TransparentBackground}, {IDC_BLUR_SOLID_COLOR, SolidColor}},
                     Unlisted::MarksNone);
    Bind(m_edgeColor, &KeyframeRecord::color0, Animated, kYellow);
}

void CBlurDialog::LoadFromKeyframe(const KeyframeRecord& key) {
    CBoundEffectDialog::LoadFromKeyframe(key);
    // Follows the base class call, which loads the member: a stored -30 becomes 30 here.
    m_strength = std::abs(m_strength);
}

bool CBlurDialog::IsRadial() const {
    return m_effectCode == EffectCode::RadialSpinBlur || m_effectCode == EffectCode::RadialZoomBlur;
}

void CBlurDialog::UpdateControlStates() {
    // For other types the group is disabled, so its last wording can stay.
    if (IsRadial()) NameDirections();
    EnableDlgItems({IDC_BLUR_DIRECTION_GROUP, IDC_BLUR_CLOCKWISE_OR_IN, IDC_BLUR_COUNTERCLOCKWISE_OR_OUT}, IsRadial());
    EnableDlgItems(
        {IDC_BLUR_ANGLE_GROUP, IDC_BLUR_ANGLE, IDC_BLUR_ANGLE_READOUT, IDC_BLUR_ANGLE_UNIT, IDC_BLUR_ANGLE_HINT},
        m_effectCode == EffectCode::MotionBlur);
}

// One pair of buttons and one stored value serve both radial types, so the choice that reads
// clockwise for a spin reads in for a zoom.
void CBlurDialog::NameDirections() {
    const bool spins = m_effectCode == EffectCode::RadialSpinBlur;
    SetDlgItemText(IDC_BLUR_DIRECTION_GROUP, LoadString(spins ? IDS_BLUR_SPIN_DIRECTION : IDS_BLUR_ZOOM_DIRECTION));
    SetDlgItemText(IDC_BLUR_CLOCKWISE_OR_IN, LoadString(spins ? IDS_BLUR_CLOCKWISE : IDS_BLUR_IN));
    SetDlgItemText(IDC_BLUR_COUNTERCLOCKWISE_OR_OUT, LoadString(spins ? IDS_BLUR_COUNTERCLOCKWISE : IDS_BLUR_OUT));
}

}  // namespace lumox::fx
