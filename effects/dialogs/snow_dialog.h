// Snow: how heavily and how far away it falls, and which way the wind blows it.
#pragma once

#include "effects/dialogs/particle_dialog.h"
#include "effects/dialogs/wind_marker.h"

namespace lumox::fx {

class CSnowDialog : public CParticleDialog {
public:
    explicit CSnowDialog(CWnd* parent);

private:
    int m_seed = 0;
    int m_heaviness = 0;
    int m_distance = 0;
    int m_direction = 0;
    CNumberEdit m_seedEdit;
    CWindMarker m_wind;
};

}  // namespace lumox::fx
