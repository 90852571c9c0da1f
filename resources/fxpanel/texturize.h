// The ids of the Texturize dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_TEXTURIZE = 195,
    IDC_TEXTURIZE_FILE = 1034,
    IDC_TEXTURIZE_FILE_NAME = 1035,
    IDC_TEXTURIZE_STRENGTH = 1037,
    IDC_TEXTURIZE_STRENGTH_READOUT = 393,

    IDS_PICK_TEXTURIZE_MASK = 9,
};

}  // namespace lumox::fx
