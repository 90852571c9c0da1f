// The ids of the dialog of Cut Out, and of the other effects that have a file, a colour or nothing to set.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_CUT_OUT = 125,
    IDC_CUT_OUT_CHOOSE = 1034,
    IDC_CUT_OUT_FILE_NAME = 1035,
    IDC_CUT_OUT_SWATCH = 1036,
    IDC_CUT_OUT_NO_SETTINGS = 1037,

    IDS_PICK_THREE_D_MASK = 8,
    IDS_PICK_CUT_OUT_MASK = 17,
    IDS_COLOR_TO_GRAY = 20,
    IDS_INVERT = 21,
    IDS_OLD_MOVIE = 37,
    IDS_CUT_OUT = 54,
    IDS_THREE_D_EFFECT = 55,
    IDS_TINT = 65,
    IDS_CUT_OUT_FILE = 66,
    IDS_CUT_OUT_PICK_COLOR = 67,
};

}  // namespace lumox::fx
