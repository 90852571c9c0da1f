// The ids of the Flip dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_FLIP = 183,
    IDC_FLIP_HORIZONTAL = 1033,
    IDC_FLIP_VERTICAL = 309,
    IDC_FLIP_BOTH = 310,
};

}  // namespace lumox::fx
