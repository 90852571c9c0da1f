// The ids of the Multiple Prism dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_MULTIPLE_PRISM = 1557,
    IDC_PRISM_IMAGES = 1263,
    IDC_PRISM_IMAGES_READOUT = 1269,
    IDC_PRISM_TURNS = 1264,
    IDC_PRISM_TURNS_READOUT = 1268,
    IDC_PRISM_DISPLACEMENT = 1272,
    IDC_PRISM_DISPLACEMENT_READOUT = 1265,
    IDC_PRISM_NO_CENTER = 1270,
    IDC_PRISM_SCREEN_CENTER = 1271,
};

}  // namespace lumox::fx
