// The ids of the dialog that chooses the interpolation.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_ADVANCED_OPTION = 153,
    IDC_MODE_LINEAR = 308,
    IDC_MODE_SPLINE = 305,
    IDC_MODE_DISCONTINUOUS = 306,
};

}  // namespace lumox::fx
