// The ids of the Pan-Zoom dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_PAN_ZOOM = 198,
    IDC_PAN_ZOOM_MOVIE_QUALITY = 1048,
    IDC_PAN_ZOOM_KEEP_ASPECT = 1049,
    IDC_PAN_ZOOM_RESULT = 1050,
    IDC_PAN_ZOOM_FULL_IMAGE = 1051,
    IDC_PAN_ZOOM_QUARTER_IMAGE = 1052,
};

// The room around the result view, for a border like the preview's.
inline constexpr int kPanZoomResultMargin = 5;

}  // namespace lumox::fx
