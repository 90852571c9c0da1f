// The ids of the Start Field dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_START_FIELD = 1550,
    IDC_START_FIELD_SEED = 1240,
    IDC_START_FIELD_DENSITY = 1238,
    IDC_START_FIELD_DENSITY_READOUT = 1241,
    IDC_START_FIELD_SPEED = 1239,
    IDC_START_FIELD_SPEED_READOUT = 1242,
};

}  // namespace lumox::fx
