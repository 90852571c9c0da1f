/*
 * Turns an angle into two slider positions and back. ShowRotation splits the angle into m_shown
 * and m_slid and places the sliders. A moving slider then changes m_slid and the readouts, and
 * letting it go passes m_slid to the callback if it differs from m_shown.
 */
#include "animation/screen/rotation_controls.h"

#include <utility>

#include "platform/base/numeric.h"
#include "resources/pathanim/screen_ids.h"

namespace lumox::anim {
namespace {

// Both sliders run from 0 to 100.
constexpr int kSliderEnd = 100;
// The middle of the turns slider means no turn. At 5 positions a turn, its ends stand for -10 and
// 10 turns.
constexpr int kNoTurns = 50;
constexpr int kStepsPerTurn = 5;
constexpr int kDegreesGrain = 5;

}  // namespace

RotationControls::RotationControls(CDialog& dialog, std::function<void(float)> apply)
    : m_dialog(dialog), m_apply(std::move(apply)) {
    // The handlers are bound to this object, so it has to stay at its address.
    dialog.MapMessages(this, {
                                 {Changed(IDC_DEGREES_SLIDER), &RotationControls::OnDegreesSliderChange},
                                 {Changed(IDC_TURNS_SLIDER), &RotationControls::OnTurnsSliderChange},
                                 {MouseUp(IDC_DEGREES_SLIDER), &RotationControls::ApplyRotation},
                                 {MouseUp(IDC_TURNS_SLIDER), &RotationControls::ApplyRotation},
                                 {KeyUp(IDC_DEGREES_SLIDER), &RotationControls::ApplyRotation},
                                 {KeyUp(IDC_TURNS_SLIDER), &RotationControls::ApplyRotation},
                             });
}

void RotationControls::ShowRotation(float radians) {
    m_shown = m_slid = SplitRotation(radians);
    ShowReadouts();
    // Placing a slider reports a change, which would overwrite m_slid with a coarser angle: 93
    // degrees go to position 25, which reads back as 90.
    m_placingSliders = true;
    m_dialog.Control<CSlider>(IDC_DEGREES_SLIDER).SetValue(m_shown.degrees * kSliderEnd / 360);
    m_dialog.Control<CSlider>(IDC_TURNS_SLIDER).SetValue(kNoTurns + m_shown.turns * kStepsPerTurn);
    m_placingSliders = false;
}

void RotationControls::OnDegreesSliderChange() {
    const int degrees = m_dialog.Control<CSlider>(IDC_DEGREES_SLIDER).GetValue() * 360 / kSliderEnd;
    // Rounds up to a multiple of 5: position 33 gives 118 degrees, shown as 120.
    SlideTo(m_slid.turns, (degrees + kDegreesGrain - 1) / kDegreesGrain * kDegreesGrain);
}

void RotationControls::OnTurnsSliderChange() {
    // The division drops the remainder toward zero, so positions 46 to 54 all mean no turn, and 63
    // means 2.
    SlideTo((m_dialog.Control<CSlider>(IDC_TURNS_SLIDER).GetValue() - kNoTurns) / kStepsPerTurn, m_slid.degrees);
}

void RotationControls::SlideTo(int turns, int degrees) {
    if (m_placingSliders) return;
    // The product is taken in 64 bits and then saturated, as turns from a shown angle may lie far
    // beyond the slider's range.
    m_slid = {Saturate<int32_t>(int64_t{turns} * 360 + degrees), turns, degrees};
    ShowReadouts();
}

void RotationControls::ApplyRotation() {
    constexpr double kRadiansPerDegree = 0.017453292222222222;
    if (m_slid != m_shown) m_apply(static_cast<float>(m_slid.totalDegrees * kRadiansPerDegree));
}

void RotationControls::ShowReadouts() const {
    m_dialog.SetDlgItemInt(IDC_TOTAL_DEGREES, m_slid.totalDegrees);
    m_dialog.SetDlgItemInt(IDC_DEGREES, m_slid.degrees);
    m_dialog.SetDlgItemInt(IDC_TURNS, m_slid.turns);
}

}  // namespace lumox::anim
