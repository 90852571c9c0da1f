// The ids of the Rectangular-Polar dialog.
#pragma once

#include "resources/fxpanel/turns_and_angle.h"

namespace lumox::fx {

enum : int {
    IDD_RECTANGULAR_POLAR = 181,
    IDC_POLAR_TO_POLAR = 1007,
    IDC_POLAR_TO_RECTANGULAR = 1008,
};

inline constexpr TurnsAndAngleIds kPolarAngleOffset{
    .angle = 1002,
    .angleReadout = 1004,
    .turns = 1003,
    .turnsReadout = 1005,
    .total = 1006,
};

}  // namespace lumox::fx
