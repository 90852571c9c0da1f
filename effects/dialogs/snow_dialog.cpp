/*
 * Ties snow's heaviness, distance, wind direction and seed to the first four number fields of a
 * keyframe; the two percentages get sliders, while the seed edit and the wind marker are given the
 * members that those bindings fill.
 */
#include "effects/dialogs/snow_dialog.h"

#include "resources/fxpanel/snow.h"

namespace lumox::fx {

CSnowDialog::CSnowDialog(CWnd* parent)
    : CParticleDialog(IDD_SNOW, parent),
      m_seedEdit(*this, IDC_SNOW_SEED, m_seed, SeedEdit()),
      m_wind(*this, IDC_SNOW_DIRECTION, m_direction) {
    BindPercent(m_heaviness, &KeyframeRecord::param0, kThirtyPercent)
        .Slider(IDC_SNOW_HEAVINESS, IDC_SNOW_HEAVINESS_READOUT);
    BindPercent(m_distance, &KeyframeRecord::param1, kThirtyPercent)
        .Slider(IDC_SNOW_DISTANCE, IDC_SNOW_DISTANCE_READOUT);
    Bind(m_direction, &KeyframeRecord::param2, Animated, {.initial = 314});  // down and to the right
    Bind(m_seed, &KeyframeRecord::param3, Animated, {.initial = kDefaultSeed});
}

}  // namespace lumox::fx
