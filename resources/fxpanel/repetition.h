// The ids of the Repetition dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_REPETITION = 191,
    IDC_REPETITION_COLUMNS = 144,
    IDC_REPETITION_COLUMNS_SPIN = 1217,
    IDC_REPETITION_ROWS = 1025,
    IDC_REPETITION_ROWS_SPIN = 322,
    IDC_REPETITION_MOVIE_QUALITY = 1048,
};

}  // namespace lumox::fx
