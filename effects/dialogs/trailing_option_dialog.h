// Asks for the strength of a trail style that has one.
#pragma once

#include "platform/ui/dialog.h"

namespace lumox::fx {

// As a keyframe holds it.
enum TrailStyle : int { NoTrail, SweepTrail, DefocusTrail, RainbowTrail };

class CTrailingOptionDialog : public CDialog {
public:
    CTrailingOptionDialog(int style, int value);

    int Value() const { return m_value; }

private:
    void OnInitDialog() override;
    void OnSliderMoved(int id, int position);

    int m_style;
    int m_value;
};

}  // namespace lumox::fx
