// Rectangular-Polar: wraps the picture around a pole, or unwraps it. Each way is an effect code of its own.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/picture_marker.h"
#include "effects/pieces/turns_and_angle.h"

namespace lumox::fx {

class CRectangularPolarDialog : public CBoundEffectDialog {
public:
    CRectangularPolarDialog(EffectCode code, CWnd* parent);

private:
    int m_unwraps;
    Point m_pole;
    int m_radius = 0;
    int m_angle = 0;

    CPictureMarker m_circle;
    CTurnsAndAngle m_angleOffset;
};

}  // namespace lumox::fx
