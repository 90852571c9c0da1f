// The ids of the Convolution dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_CONVOLUTION = 173,
    // The others follow it, in rows from the top.
    IDC_CONVOLUTION_FIRST_COEFFICIENT = 358,
    IDC_CONVOLUTION_SCALE = 383,
    IDC_CONVOLUTION_OFFSET = 384,
    IDC_CONVOLUTION_RESET = 209,
};

inline constexpr int kKernelSide = 5;

}  // namespace lumox::fx
