// The ids of the Brightness and Contrast dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_BRIGHTNESS_CONTRAST = 177,
    IDC_BRIGHTNESS_CHANNEL = 213,
    IDC_BRIGHTNESS = 1084,
    IDC_BRIGHTNESS_READOUT = 1082,
    IDC_CONTRAST = 1085,
    IDC_CONTRAST_READOUT = 1083,
};

}  // namespace lumox::fx
