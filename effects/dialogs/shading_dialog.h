// Shading: treats the clip, or a mask, as a relief, and lights it from a point that the user places on the preview.
#pragma once

#include <string>

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/collapsible_panel.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/file_slot.h"
#include "effects/pieces/picture_marker.h"

namespace lumox::fx {

class CShadingDialog : public CBoundEffectDialog {
public:
    explicit CShadingDialog(CWnd* parent);

private:
    void BindLight();
    void BindSurface();
    void BindLightCoordinate(int Point::*axis, WordField field, int Size::*extent, int direction);
    void UpdateControlStates() override;

    Point m_light;
    int m_parallelLight = 0;
    int m_distance = 0;
    int m_brightness = 0;
    COLORREF m_lightColor = kBlack;
    int m_ambientIntensity = 0;
    COLORREF m_ambientColor = kBlack;

    int m_useMaskFile = 0;
    std::string m_maskPath;
    int m_depth = 0;
    int m_reflection = 0;
    int m_glossiness = 0;
    int m_colorFromClip = 0;
    COLORREF m_surfaceColor = kBlack;

    CPictureMarker m_marker;
    CColorSwatch m_lightSwatch;
    CColorSwatch m_ambientSwatch;
    CColorSwatch m_surfaceSwatch;
    CFileSlot m_mask;
    CCollapsiblePanel m_advanced;
};

}  // namespace lumox::fx
