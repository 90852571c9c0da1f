// The ids of the Channel Map dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_CHANNEL_MAP = 200,
    IDC_MAP_TO_RED = 181,
    IDC_MAP_TO_GREEN = 1010,
    IDC_MAP_TO_BLUE = 1011,
};

}  // namespace lumox::fx
