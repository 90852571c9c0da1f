// The ids of the Kaleidoscope dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_KALEIDOSCOPE = 184,
    IDB_KALEIDOSCOPE_REGIONS = 184,

    // Counter-clockwise from the upper right.
    IDC_KALEIDOSCOPE_REGION_1 = 1035,
    IDC_KALEIDOSCOPE_REGION_2 = 1037,
    IDC_KALEIDOSCOPE_REGION_3 = 1036,
    IDC_KALEIDOSCOPE_REGION_4 = 1034,
    IDC_KALEIDOSCOPE_REGION_5 = 1038,
    IDC_KALEIDOSCOPE_REGION_6 = 1040,
    IDC_KALEIDOSCOPE_REGION_7 = 1041,
    IDC_KALEIDOSCOPE_REGION_8 = 1039,
};

}  // namespace lumox::fx
