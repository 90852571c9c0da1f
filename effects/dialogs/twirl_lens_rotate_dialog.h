// Twirl/Lens/Rotate: bends the picture through a lens that the user places on the preview, and turns it.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/picture_marker.h"
#include "effects/pieces/turns_and_angle.h"

namespace lumox::fx {

class CTwirlLensRotateDialog : public CBoundEffectDialog {
public:
    explicit CTwirlLensRotateDialog(CWnd* parent);

private:
    void UpdateControlStates() override;

    Point m_centre;
    int m_radius = 0;
    int m_lensType = 0;
    int m_strength = 0;
    int m_distance = 0;
    int m_angle = 0;
    int m_twirl = 0;
    int m_mirroredTiles = 0;
    COLORREF m_edgeColor = kBlack;

    CPictureMarker m_lens;
    CTurnsAndAngle m_rotation;
    CColorSwatch m_swatch;
};

}  // namespace lumox::fx
