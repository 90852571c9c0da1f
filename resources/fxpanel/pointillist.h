// The ids of the Pointillist dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_POINTILLIST = 163,
    IDC_DOT_SPACING = 1012,
    IDC_DOT_SPACING_READOUT = 1011,
    IDC_DOT_SIZE = 1016,
    IDC_DOT_SIZE_READOUT = 1015,
};

}  // namespace lumox::fx
