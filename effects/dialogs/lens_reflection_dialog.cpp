/*
 * Binds the light's position, its intensity and size, and a tuning switch that leaves the clip
 * out.
 */
#include "effects/dialogs/lens_reflection_dialog.h"

#include "resources/fxpanel/lens_reflection.h"

namespace lumox::fx {

CLensReflectionDialog::CLensReflectionDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_LENS_REFLECTION, parent), m_marker(*this, m_light, {.hiding = Hiding::HidesOnly}) {
    constexpr NumberOptions kLevel{.initial = 50, .min = 0, .max = 100, .onLoad = OnLoad::Keep};
    BindPoint(m_light, &KeyframeRecord::param0, &KeyframeRecord::param1, {16383, 16383}, {});
    Bind(m_intensity, &KeyframeRecord::param2, Animated, kLevel)
        .Slider(IDC_REFLECTION_INTENSITY, IDC_REFLECTION_INTENSITY_READOUT);
    Bind(m_size, &KeyframeRecord::param3, Animated, kLevel).Slider(IDC_REFLECTION_SIZE, IDC_REFLECTION_SIZE_READOUT);
    // The box says "only the reflection" while the member says that the clip is included, so
    // ticking it gives 0.
    Bind(m_clipIncluded, &KeyframeRecord::param4, WholeClip, {.initial = 1}).InverseCheck(IDC_REFLECTION_ONLY);
}

// Leaving the clip out is only an aid to tuning: an accepted effect always has it.
void CLensReflectionDialog::OnOK() {
    // This is a whole-clip setting, so it is stored as such too, before the base class accepts the
    // dialog.
    m_clipIncluded = 1;
    StoreChange();
    StoreWholeClipSettings();
    CBoundEffectDialog::OnOK();
}

}  // namespace lumox::fx
