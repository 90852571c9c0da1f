// The ids of the dialog of the effects that have one value.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_SINGLE_VALUE = 1544,
    IDC_SINGLE_VALUE = 160,
    IDC_SINGLE_VALUE_READOUT = 435,
    IDC_SINGLE_VALUE_LABEL = 1120,
    IDC_SINGLE_VALUE_LOW = 1121,
    IDC_SINGLE_VALUE_HIGH = 1122,

    IDS_SHARPEN = 38,
    IDS_SMOOTHEN = 39,
    IDS_BINARY_COLOR = 42,
    IDS_SOLARIZE = 43,
    IDS_THRESHOLD = 44,
    IDS_ALL_WHITE = 45,
    IDS_ALL_BLACK = 47,
    IDS_SOLARIZE_LEVEL = 49,
    IDS_CRYSTALLIZE = 56,
    IDS_CELL_SIZE = 57,
    IDS_LEVEL = 58,
};

}  // namespace lumox::fx
