// The ids of the Noise Color dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_NOISE_COLOR = 186,
    IDC_NOISE_VARIATION = 1038,
    IDC_NOISE_VARIATION_READOUT = 1037,
    IDC_NOISE_COLOR = 1039,
};

}  // namespace lumox::fx
