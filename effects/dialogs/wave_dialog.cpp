/*
 * Lets two sets of wave settings share one group of sliders. BindWaves runs once for each
 * direction and binds both to the same controls, every binding under the condition that its
 * direction is the one shown. Strength, wave form, predictability and edges are bound once,
 * outside that scheme.
 */
#include "effects/dialogs/wave_dialog.h"

#include <algorithm>

#include "resources/fxpanel/wave.h"

namespace lumox::fx {

CWaveDialog::CWaveDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_WAVE, parent),
      m_swatch(*this, IDC_WAVE_SWATCH, m_edgeColor, {.canChoose = [this] { return m_mirroredTiles == 0; }}) {
    // The choice of direction is a matter of view and is not stored. Running InitControls again
    // makes the shared sliders take up the values of the direction now shown.
    BindUnstored(m_shownDirection).Combo(IDC_WAVE_DIRECTION).OnChange([this] { InitControls(); });
    // The fields are matched to WaveFields by position: count, then the maximum and minimum of
    // intensity, then those of length, then speed. The last argument starts horizontal waves at
    // intensity 25 and vertical ones at 0.
    BindWaves(Horizontal, m_horizontal,
              {&KeyframeRecord::param0, &KeyframeRecord::param1, &KeyframeRecord::param2, &KeyframeRecord::param3,
               &KeyframeRecord::param4, &KeyframeRecord::param5},
              25);
    BindWaves(Vertical, m_vertical,
              {&ColorTables::word0, &ColorTables::word1, &ColorTables::word2, &ColorTables::word3, &ColorTables::word4,
               &ColorTables::word5},
              0);
    Bind(m_lessPredictable, &ColorTables::word6, WholeClip)
        .Radios({IDC_WAVE_MORE_PREDICTABLE, IDC_WAVE_LESS_PREDICTABLE});
    Bind(m_strength, &ColorTables::word7, Animated, {.initial = 50, .min = 0, .max = 100})
        .Slider(IDC_WAVE_STRENGTH, IDC_WAVE_STRENGTH_READOUT);
    Bind(m_waveForm, &ColorTables::word8, WholeClip)
        .Radios({IDC_WAVE_SINE, IDC_WAVE_SQUARE, IDC_WAVE_TRIANGLE}, Unlisted::MarksNone);
    Bind(m_mirroredTiles, &ColorTables::word9, WholeClip, {.initial = 1})
        .Radios({IDC_WAVE_SOLID_COLOR, IDC_WAVE_MIRRORED_TILES});
    Bind(m_edgeColor, &KeyframeRecord::color0, Animated, kYellow);
}

void CWaveDialog::BindWaves(Direction direction, Waves& waves, const WaveFields& fields, int initialIntensity) {
    const auto bind = [&](int& member, WordField field, NumberOptions options) -> CNumberSetting& {
        options.onLoad = OnLoad::Keep;
        // `direction` is captured by value because the condition is evaluated after BindWaves has
        // returned.
        return Bind(member, field, WholeClip, options).When([this, direction] {
            return m_shownDirection == direction;
        });
    };
    // Each end of a range stops at the other.
    const auto bindMax = [&](Range& range, WordField field, int initial) -> CNumberSetting& {
        // With the minimum at 40, a maximum moved to 30 goes back to 40. The callback may keep a
        // reference to the range, since it is part of m_horizontal or m_vertical and lives as long
        // as the dialog.
        return bind(range.max, field, {.initial = initial, .min = 0, .max = 100}).OnChange([&range] {
            range.max = std::max(range.max, range.min);
        });
    };
    const auto bindMin = [&](Range& range, WordField field, int initial) -> CNumberSetting& {
        // With the maximum at 60, a minimum moved to 75 goes back to 60.
        return bind(range.min, field, {.initial = initial, .min = 0, .max = 100}).OnChange([&range] {
            range.min = std::min(range.min, range.max);
        });
    };

    bind(waves.count, fields.count, {.initial = 1, .min = 0, .max = 10}).Slider(IDC_WAVE_COUNT, IDC_WAVE_COUNT_READOUT);
    bindMax(waves.intensity, fields.maxIntensity, initialIntensity)
        .Slider(IDC_WAVE_MAX_INTENSITY, IDC_WAVE_MAX_INTENSITY_READOUT);
    bindMin(waves.intensity, fields.minIntensity, initialIntensity)
        .Slider(IDC_WAVE_MIN_INTENSITY, IDC_WAVE_MIN_INTENSITY_READOUT);
    bindMax(waves.length, fields.maxLength, 50).Slider(IDC_WAVE_MAX_LENGTH, IDC_WAVE_MAX_LENGTH_READOUT);
    bindMin(waves.length, fields.minLength, 50).Slider(IDC_WAVE_MIN_LENGTH, IDC_WAVE_MIN_LENGTH_READOUT);
    bind(waves.speed, fields.speed, {.initial = 100, .min = 10, .max = 200})
        .Slider(IDC_WAVE_SPEED, IDC_WAVE_SPEED_READOUT);
}

void CWaveDialog::UpdateControlStates() {
    SetDlgItemText(IDC_WAVE_DIRECTION_GROUP, m_shownDirection == Horizontal ? "Horizontal" : "Vertical");
}

}  // namespace lumox::fx
