// The ids of the open dialog for clips and pictures.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_CLIP_FILE = 1536,
    IDC_CLIP_FILE_PANE = 1213,
    IDC_CLIP_FILE_PLAY = 1214,
};

}  // namespace lumox::fx
