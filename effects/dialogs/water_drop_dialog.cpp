/*
 * Binds the place, size and shape of the waves, and the treatment of the edges, to fields of the
 * keyframe and its colour tables. All of it is set up in the constructor; the base class and the
 * two pieces do the rest.
 */
#include "effects/dialogs/water_drop_dialog.h"

#include "resources/fxpanel/water_drop.h"

namespace lumox::fx {

CWaterDropDialog::CWaterDropDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_WATER_DROP, parent),
      m_marker(*this, m_drop, {.hiding = Hiding::HidesOnly}),
      m_swatch(*this, IDC_DROP_SWATCH, m_edgeColor, {.canChoose = [this] { return m_mirroredTiles == 0; }}) {
    // Shared by amplitude, wavelength and diameter, so a change here reaches all three. The wave
    // count has its own range, which starts at 1.
    constexpr NumberOptions kPercent{.initial = 50, .min = 0, .max = 100};
    BindPoint(m_drop, &KeyframeRecord::param0, &KeyframeRecord::param1, {16383, 16383}, {.lowest = 0});
    Bind(m_amplitude, &KeyframeRecord::param2, Animated, kPercent)
        .Slider(IDC_DROP_AMPLITUDE, IDC_DROP_AMPLITUDE_READOUT);
    Bind(m_wavelength, &KeyframeRecord::param3, Animated, kPercent)
        .Slider(IDC_DROP_WAVELENGTH, IDC_DROP_WAVELENGTH_READOUT);
    Bind(m_waveCount, &KeyframeRecord::param5, WholeClip, {.initial = 10, .min = 1, .max = 20, .onLoad = OnLoad::Keep})
        .Slider(IDC_DROP_WAVES, IDC_DROP_WAVES_READOUT);
    Bind(m_diameter, &ColorTables::word1, Animated, kPercent).Slider(IDC_DROP_DIAMETER, IDC_DROP_DIAMETER_READOUT);
    // Solid colour comes first and so is 0, which is what the swatch's condition tests for.
    Bind(m_mirroredTiles, &ColorTables::word9, WholeClip, {.initial = 1})
        .Radios({IDC_DROP_SOLID_COLOR, IDC_DROP_MIRRORED_TILES});
    Bind(m_edgeColor, &KeyframeRecord::color0, Animated, kYellow);
}

}  // namespace lumox::fx
