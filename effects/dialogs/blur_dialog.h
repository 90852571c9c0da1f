// Blur: around a centre, away from it, along an angle, or evenly. Each type is an effect code of its own.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/picture_marker.h"

namespace lumox::fx {

class CBlurDialog : public CBoundEffectDialog {
public:
    CBlurDialog(EffectCode code, CWnd* parent);

private:
    void LoadFromKeyframe(const KeyframeRecord& key) override;
    void UpdateControlStates() override;

    bool IsRadial() const;
    void NameDirections();

    int m_type;  // the effect code, as the radio buttons hold it
    Point m_centre;
    int m_strength = 0;
    int m_motionAngle = 0;
    int m_direction = 0;
    int m_outsideEdge = 0;
    COLORREF m_edgeColor = kBlack;

    CPictureMarker m_marker;
    CColorSwatch m_swatch;
};

}  // namespace lumox::fx
