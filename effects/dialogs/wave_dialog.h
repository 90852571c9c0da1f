// Wave: ripples the picture in two directions at once. The directions take turns in one set of sliders.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/color_swatch.h"

namespace lumox::fx {

class CWaveDialog : public CBoundEffectDialog {
public:
    explicit CWaveDialog(CWnd* parent);

private:
    enum Direction : int { Horizontal, Vertical };

    // The callbacks set in BindWaves stop either end at the other when the user changes it.
    struct Range {
        int min = 0;
        int max = 0;
    };

    struct Waves {
        int count = 0;
        Range intensity;
        Range length;
        int speed = 0;
    };

    // Where one direction's settings are stored. The constructor fills it by position, so the
    // order of the members matters; note that the maximum precedes the minimum here, unlike in
    // Range.
    struct WaveFields {
        WordField count;
        WordField maxIntensity;
        WordField minIntensity;
        WordField maxLength;
        WordField minLength;
        WordField speed;
    };

    void BindWaves(Direction direction, Waves& waves, const WaveFields& fields, int initialIntensity);
    void UpdateControlStates() override;

    // Decides which of the two sets below the shared sliders work on.
    int m_shownDirection = Horizontal;
    Waves m_horizontal;
    Waves m_vertical;
    int m_waveForm = 0;
    int m_strength = 0;
    // 0 stands for a solid colour, and only then can m_edgeColor be chosen with the swatch.
    int m_mirroredTiles = 0;
    int m_lessPredictable = 0;
    COLORREF m_edgeColor = kBlack;

    CColorSwatch m_swatch;
};

}  // namespace lumox::fx
