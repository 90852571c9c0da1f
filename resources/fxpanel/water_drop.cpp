/*
 * Lays out the Water Drop dialog: four wave sliders, and under them a group for what lies outside
 * the edge.
 */
#include "resources/fxpanel/water_drop.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_WATER_DROP, [] {
    // Amplitude, wavelength and diameter carry a percent sign; the number of waves is a plain
    // count and has no unit.
    Item waves = Sliders({
        {"Wave Amplitude:", IDC_DROP_AMPLITUDE, IDC_DROP_AMPLITUDE_READOUT, "%"},
        {"Wavelength:", IDC_DROP_WAVELENGTH, IDC_DROP_WAVELENGTH_READOUT, "%"},
        {"Number of Waves:", IDC_DROP_WAVES, IDC_DROP_WAVES_READOUT},
        {"Wave Diameter:", IDC_DROP_DIAMETER, IDC_DROP_DIAMETER_READOUT, "%"},
    });
    Item edge =
        OutsideEdgeChoices(Radio(IDC_DROP_MIRRORED_TILES, "Use Mirrored Tiles"), IDC_DROP_SOLID_COLOR, IDC_DROP_SWATCH);
    return EffectDialog("Water Drop", Column({waves, Group("Outside the Edge", edge)}));
});

}  // namespace
}  // namespace lumox::fx
