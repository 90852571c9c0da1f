/*
 * Ties the density, speed and seed of the star field to the first three number fields of a
 * keyframe; the two percentages get sliders, and the seed has an edit built on the same member.
 */
#include "effects/dialogs/start_field_dialog.h"

#include "resources/fxpanel/start_field.h"

namespace lumox::fx {

CStartFieldDialog::CStartFieldDialog(CWnd* parent)
    : CParticleDialog(IDD_START_FIELD, parent), m_seedEdit(*this, IDC_START_FIELD_SEED, m_seed, SeedEdit(INT16_MIN)) {
    BindPercent(m_density, &KeyframeRecord::param0, kThirtyPercent)
        .Slider(IDC_START_FIELD_DENSITY, IDC_START_FIELD_DENSITY_READOUT);
    BindPercent(m_speed, &KeyframeRecord::param1, kThirtyPercent)
        .Slider(IDC_START_FIELD_SPEED, IDC_START_FIELD_SPEED_READOUT);
    Bind(m_seed, &KeyframeRecord::param2, Animated, {.initial = kDefaultSeed});
}

}  // namespace lumox::fx
