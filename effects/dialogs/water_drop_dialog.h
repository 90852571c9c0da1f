// Water Drop: rings of waves spread from a point that the user places on the preview.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/picture_marker.h"

namespace lumox::fx {

class CWaterDropDialog : public CBoundEffectDialog {
public:
    explicit CWaterDropDialog(CWnd* parent);

private:
    Point m_drop;
    int m_amplitude = 0;
    int m_wavelength = 0;
    int m_waveCount = 0;
    int m_diameter = 0;
    int m_mirroredTiles = 0;
    COLORREF m_edgeColor = kBlack;

    CPictureMarker m_marker;
    CColorSwatch m_swatch;
};

}  // namespace lumox::fx
