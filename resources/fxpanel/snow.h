// The ids of the Snow dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_SNOW = 1551,
    IDC_SNOW_SEED = 1240,
    IDC_SNOW_HEAVINESS = 1250,
    IDC_SNOW_HEAVINESS_READOUT = 1268,
    IDC_SNOW_DISTANCE = 1251,
    IDC_SNOW_DISTANCE_READOUT = 1269,
    IDC_SNOW_DIRECTION = 1270,
};

}  // namespace lumox::fx
