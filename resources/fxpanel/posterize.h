// The ids of the Posterize dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_POSTERIZE = 168,
    IDC_POSTERIZE_LEVELS = 160,
    IDC_POSTERIZE_LEVELS_READOUT = 432,
    IDC_POSTERIZE_CHANNEL = 181,
};

}  // namespace lumox::fx
