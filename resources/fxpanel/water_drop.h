// The ids of the Water Drop dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_WATER_DROP = 119,
    IDC_DROP_AMPLITUDE = 1019,
    IDC_DROP_AMPLITUDE_READOUT = 370,
    IDC_DROP_WAVELENGTH = 120,
    IDC_DROP_WAVELENGTH_READOUT = 371,
    IDC_DROP_WAVES = 121,
    IDC_DROP_WAVES_READOUT = 373,
    IDC_DROP_DIAMETER = 122,
    IDC_DROP_DIAMETER_READOUT = 372,
    IDC_DROP_MIRRORED_TILES = 308,
    IDC_DROP_SOLID_COLOR = 305,
    IDC_DROP_SWATCH = 267,
};

}  // namespace lumox::fx
