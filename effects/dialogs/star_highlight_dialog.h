// Star Highlight: one star with arms, whose centre and rim the user drags on the preview.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/picture_marker.h"

namespace lumox::fx {

class CStarHighlightDialog : public CBoundEffectDialog {
public:
    explicit CStarHighlightDialog(CWnd* parent);

private:
    Point m_centre;
    int m_radius = 0;
    int m_intensity = 0;
    int m_arms = 0;
    int m_angle = 0;
    int m_thickness = 0;

    CPictureMarker m_marker;
};

}  // namespace lumox::fx
