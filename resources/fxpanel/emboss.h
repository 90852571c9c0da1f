// The ids of the Emboss dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_EMBOSS = 167,
    IDC_EMBOSS_HORIZONTAL = 1044,
    IDC_EMBOSS_HORIZONTAL_READOUT = 1045,
    IDC_EMBOSS_VERTICAL = 1046,
    IDC_EMBOSS_VERTICAL_READOUT = 1083,
    IDC_EMBOSS_PICK_COLOR = 209,
    IDC_EMBOSS_SWATCH = 1047,
};

}  // namespace lumox::fx
