// The ids of the Twirl/Lens/Rotate dialog.
#pragma once

#include "resources/fxpanel/turns_and_angle.h"

namespace lumox::fx {

// Control ids need to be unique only within one dialog: 160 is also IDC_SINGLE_VALUE, and 267 is
// also IDC_DROP_SWATCH.
enum : int {
    IDD_TWIRL = 102,
    IDC_TWIRL_LENS_GROUP = 157,
    IDC_TWIRL_CUSTOM_LENS = 140,
    IDC_TWIRL_FITTED_LENS = 141,
    IDC_TWIRL_CUSTOM_PINCH = 340,
    IDC_TWIRL_PINCH = 341,
    IDC_TWIRL_RECTANGULAR_PINCH = 142,
    IDC_TWIRL_STRENGTH = 160,
    IDC_TWIRL_STRENGTH_READOUT = 401,
    IDC_TWIRL_DISTANCE = 162,
    IDC_TWIRL_DISTANCE_LABEL = 403,
    IDC_TWIRL_DISTANCE_READOUT = 398,
    IDC_TWIRL_ROTATION_GROUP = 152,
    IDC_TWIRL_TWIRL = 264,
    IDC_TWIRL_EDGE_GROUP = 1044,
    IDC_TWIRL_MIRRORED_TILES = 306,
    IDC_TWIRL_SOLID_COLOR = 310,
    IDC_TWIRL_SWATCH = 267,
};

// These controls share a dialog with the ids above, so the two sets must not overlap. The last
// four replace the default IDC_STATIC, so that each text can be found and disabled separately.
inline constexpr TurnsAndAngleIds kTwirlRotation{
    .angle = 165,
    .angleReadout = 399,
    .turns = 164,
    .turnsReadout = 400,
    .total = 425,
    .angleLabel = 1071,
    .angleUnit = 1073,
    .turnsLabel = 1072,
    .totalUnit = 1067,
};

}  // namespace lumox::fx
