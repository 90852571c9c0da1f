// The ids of the Mosaic dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_MOSAIC = 165,
    IDC_MOSAIC_SIZE = 1052,
    IDC_MOSAIC_SIZE_READOUT = 1053,
    IDC_MOSAIC_NORMAL = 308,
    IDC_MOSAIC_SPECIAL = 305,
};

}  // namespace lumox::fx
