/*
 * Binds the number, turning and placing of the copies. The centre and radius have no slider here;
 * the marker on the preview refers to them instead.
 */
#include "effects/dialogs/multiple_prism_dialog.h"

#include "resources/fxpanel/multiple_prism.h"

namespace lumox::fx {

namespace {

// The slider counts degrees, but only whole turns are kept.
SliderScale TurnsScale() {
    // The middle position, 3600, means no turns, and 4320 means 720 / 360 = 2. Division drops the
    // remainder toward zero, so 3300 and 3900 both give 0. Going back, 2 turns give 4320 again.
    constexpr int kMostTurns = 10;
    return {2 * kMostTurns * 360, [](int position) { return (position - kMostTurns * 360) / 360; },
            [](int turns) { return (turns + kMostTurns) * 360; }};
}

}  // namespace

CMultiplePrismDialog::CMultiplePrismDialog(CWnd* parent) : CParticleDialog(IDD_MULTIPLE_PRISM, parent) {
    constexpr int kThreeTurnsBack = -983;
    Bind(m_imageCount, &KeyframeRecord::param0, Animated, {.initial = 3, .min = 3, .max = 32, .onLoad = OnLoad::Keep})
        .Slider(IDC_PRISM_IMAGES, IDC_PRISM_IMAGES_READOUT);
    BindPercent(m_turns, &KeyframeRecord::param1, kThreeTurnsBack)
        .Slider(IDC_PRISM_TURNS, IDC_PRISM_TURNS_READOUT, TurnsScale());
    BindPercent(m_displacement, &KeyframeRecord::param2, kHalf)
        .Slider(IDC_PRISM_DISPLACEMENT, IDC_PRISM_DISPLACEMENT_READOUT);
    BindPercent(m_centre.x, &KeyframeRecord::param3, kHalf);
    BindPercent(m_centre.y, &KeyframeRecord::param4, kHalf);
    BindPercent(m_radius, &KeyframeRecord::param5, kHalf);
    Bind(m_noCentreImage, &ColorTables::word0, Animated, {.initial = 1}).Check(IDC_PRISM_NO_CENTER);
    MapMessages(this, {{Clicked(IDC_PRISM_SCREEN_CENTER), &CMultiplePrismDialog::OnScreenCenter}});
}

void CMultiplePrismDialog::OnScreenCenter() {
    // The centre is in percent. The marker shares this member, so redrawing the preview moves it.
    m_centre = {50, 50};
    StoreChange();
    InvalidatePreview();
}

}  // namespace lumox::fx
