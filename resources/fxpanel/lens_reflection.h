// The ids of the Lens Reflection dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_LENS_REFLECTION = 197,
    IDC_REFLECTION_INTENSITY = 1037,
    IDC_REFLECTION_INTENSITY_READOUT = 393,
    IDC_REFLECTION_SIZE = 1043,
    IDC_REFLECTION_SIZE_READOUT = 1042,
    IDC_REFLECTION_ONLY = 1047,
};

}  // namespace lumox::fx
