// The ids of the two small dialogs of quick play.
#pragma once

namespace lumox::fx {

enum : int {
    IDD_QUICK_PLAY_OPTION = 106,
    IDC_QUICK_STEPS = 143,
    IDC_QUICK_STEPS_SPIN = 321,

    IDD_QUICK_PLAY_PROGRESS = 190,
    IDC_PROGRESS_BAR = 1229,
    IDC_PROGRESS_HINT = 1024,

    IDS_CREATING_QUICK_PLAY = 1,
    IDS_PRESS_ESC = 103,
};

}  // namespace lumox::fx
