// The ids that the screen and the cel animation dialog share.
#pragma once

namespace lumox::anim {

enum : int {
    IDC_DELETE_KEY = 103,
    IDC_KEY_PERCENT = 106,
    IDC_START_TIME = 111,
    IDC_END_TIME = 112,
    IDC_DURATION = 113,
    IDC_CURSOR_TIME = 114,
    IDC_KEY_TIME = 115,
    IDC_CLEAR_KEYS = 117,
    IDC_KEY_BAR = 136,
    IDC_ENTER = 144,
    IDC_CURSOR_PERCENT = 175,
};

enum : int {
    ID_SAVE_PATH = 32775,
    ID_PREFERENCE = 32776,
    ID_NO_MOTION = 32784,
    ID_GRAVITY_PATH = 40003,
};

enum : int { IDC_MOVE_CURSOR = 113, IDB_KEY_FRAME = 114, IDC_KEY_CURSOR = 118 };

}  // namespace lumox::anim
