// The ids of the Tone Adjustment dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_TONE_ADJUSTMENT = 122,
    IDC_TONE_CHANNEL = 213,
    IDC_TONE_HISTOGRAM_SCALE = 214,
    IDC_TONE_CURVE = 362,
};

}  // namespace lumox::fx
