// Highlight: sparkles and flares on the bright spots of the picture, and on one point that the user places.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"
#include "effects/pieces/picture_marker.h"

namespace lumox::fx {

class CHighlightDialog : public CBoundEffectDialog {
public:
    explicit CHighlightDialog(CWnd* parent);

private:
    enum Mode : int { Sparkle, Flare };

    // What both kinds of highlight have. Every keyframe holds both; they take turns in one set of controls.
    struct Kind {
        int enabled = 0;
        int intensity = 0;
        COLORREF outerColor = kBlack;
        COLORREF innerColor = kBlack;
    };

    void BindSparkle();
    void BindFlare();
    void BindPlacement();
    Kind& ShownKind() { return m_mode == Flare ? m_flare : m_sparkle; }
    void OnModeChanged();
    void UpdateControlStates() override;

    int m_mode = Sparkle;
    Kind m_sparkle;
    int m_arms = 0;
    int m_angle = 0;
    int m_lowerIntensityArms = 0;
    Kind m_flare;
    int m_flareDecay = 0;
    int m_outerRing = 0;

    int m_manual = 0;
    Point m_point;
    int m_autoDetection = 0;
    int m_threshold = 0;
    int m_minDistance = 0;
    int m_maxNumber = 0;

    CPictureMarker m_marker;
    CColorSwatch m_outerSwatch;
    CColorSwatch m_innerSwatch;
    CEyedropper m_outerPick;
    CEyedropper m_innerPick;
};

}  // namespace lumox::fx
