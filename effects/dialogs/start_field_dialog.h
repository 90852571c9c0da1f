// Start Field: a field of stars that fly past.
#pragma once

#include "effects/dialogs/particle_dialog.h"

namespace lumox::fx {

class CStartFieldDialog : public CParticleDialog {
public:
    explicit CStartFieldDialog(CWnd* parent);

private:
    int m_seed = 0;
    int m_density = 0;
    int m_speed = 0;
    CNumberEdit m_seedEdit;
};

}  // namespace lumox::fx
