// What the automated and the single firework have in common.
#pragma once

#include "effects/dialogs/particle_dialog.h"

namespace lumox::fx {

class CFireworkDialog : public CParticleDialog {
protected:
    CFireworkDialog(int templateId, CWnd* parent);

    bool IsRing() const { return m_style == 0; }

private:
    int m_seed = 0;
    int m_style = 0;
    int m_decay = 0;
    int m_trailLength = 0;
    int m_trailQuality = 0;
    CNumberEdit m_seedEdit;
};

}  // namespace lumox::fx
