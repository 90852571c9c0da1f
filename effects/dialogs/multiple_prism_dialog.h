// Multiple Prism: copies of the picture in a ring around a centre.
#pragma once

#include "effects/dialogs/particle_dialog.h"
#include "effects/dialogs/percent_marker.h"

namespace lumox::fx {

class CMultiplePrismDialog : public CParticleDialog {
public:
    explicit CMultiplePrismDialog(CWnd* parent);

private:
    void OnScreenCenter();

    int m_imageCount = 0;
    int m_turns = 0;
    int m_displacement = 0;
    int m_radius = 0;
    int m_noCentreImage = 0;
    Point m_centre;
    CPercentMarker m_prism{*this, m_centre, {.shape = {7, 7}, .size = &m_radius, .isFixed = true}};
};

}  // namespace lumox::fx
