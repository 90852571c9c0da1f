// The ids of the Color Filter dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_COLOR_FILTER = 170,
    IDC_FILTER_RED = 1234,
    IDC_FILTER_GREEN = 1239,
    IDC_FILTER_BLUE = 1235,
    IDC_FILTER_YELLOW = 1238,
    IDC_FILTER_MAGENTA = 1236,
    IDC_FILTER_CYAN = 1237,
};

}  // namespace lumox::fx
