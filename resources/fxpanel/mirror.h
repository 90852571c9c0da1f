// The ids of the Mirror dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_MIRROR = 204,
    IDC_MIRROR_LEFT = 1034,
    IDC_MIRROR_RIGHT = 1035,
    IDC_MIRROR_TOP = 1036,
    IDC_MIRROR_BOTTOM = 1037,
};

}  // namespace lumox::fx
