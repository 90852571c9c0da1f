// The ids of the Edge Detection dialog.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_EDGE_DETECTION = 171,
    IDC_EDGE_NORTH_WEST = 1232,
    IDC_EDGE_NORTH = 1233,
    IDC_EDGE_NORTH_EAST = 1234,
    IDC_EDGE_WEST = 1235,
    IDC_EDGE_ALL = 1236,
    IDC_EDGE_EAST = 1237,
    IDC_EDGE_SOUTH_WEST = 1238,
    IDC_EDGE_SOUTH = 1239,
    IDC_EDGE_SOUTH_EAST = 1240,
};

}  // namespace lumox::fx
