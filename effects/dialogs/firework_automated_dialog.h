// Firework-Automated: a display that runs by itself, within a box on the picture.
#pragma once

#include <array>

#include "effects/dialogs/burst_box.h"
#include "effects/dialogs/firework_dialog.h"

namespace lumox::fx {

class CFireworkAutomatedDialog : public CFireworkDialog {
public:
    explicit CFireworkAutomatedDialog(CWnd* parent);

    void UpdateControlStates() override;

private:
    int m_density = 0;
    int m_brightness = 0;
    int m_colorVariation = 0;
    int m_randomColor = 0;
    int m_simultaneous = 0;
    int m_simultaneousCount = 0;
    std::array<Point, 2> m_corners{};
    CBurstBox m_box{*this, m_corners};
};

}  // namespace lumox::fx
