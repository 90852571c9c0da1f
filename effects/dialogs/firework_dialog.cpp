/*
 * Binds what both firework dialogs share: seed, style, decay and trail. It takes param0, param1,
 * param3, param5 and word0, so a derived dialog must keep to the other fields.
 */
#include "effects/dialogs/firework_dialog.h"

#include "resources/fxpanel/firework.h"

namespace lumox::fx {

CFireworkDialog::CFireworkDialog(int templateId, CWnd* parent)
    : CParticleDialog(templateId, parent), m_seedEdit(*this, IDC_FIREWORK_SEED, m_seed, SeedEdit()) {
    Bind(m_seed, &KeyframeRecord::param0, Animated, {.initial = kDefaultSeed});
    // The entry at position 0 must stay the ring, as IsRing tests for that number.
    Bind(m_style, &KeyframeRecord::param1, Animated).Combo(IDC_FIREWORK_STYLE);
    BindPercent(m_decay, &KeyframeRecord::param3, kHalf).Slider(IDC_FIREWORK_DECAY, IDC_FIREWORK_DECAY_READOUT);
    BindPercent(m_trailLength, &KeyframeRecord::param5, kHalf)
        .Slider(IDC_FIREWORK_TRAIL_LENGTH, IDC_FIREWORK_TRAIL_LENGTH_READOUT);
    BindPercent(m_trailQuality, &ColorTables::word0, kHalf)
        .Slider(IDC_FIREWORK_TRAIL_QUALITY, IDC_FIREWORK_TRAIL_QUALITY_READOUT);
}

}  // namespace lumox::fx
