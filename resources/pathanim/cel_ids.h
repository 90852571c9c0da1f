// The ids of the cel animation dialog, beside those in path_ids.h.
#pragma once

namespace lumox::anim {

enum : int {
    IDD_CEL_ANIMATION = 105,
    IDC_ATTACH_CEL = 107,
    IDC_CEL_KEY_SLIDER = 108,
    IDC_CEL_NODE_NUMBER = 116,
    IDC_CEL_NODE_X = 118,
    IDC_CEL_NODE_Y = 119,
    IDC_CEL_REPEAT = 148,
    IDC_FRAMES_PER_CEL = 149,
    IDC_CEL_QUICK_PLAY = 163,
    IDC_CEL_HELP = 1039,
};

enum : int {
    ID_CEL_SHOW_CURVE = 32777,
    ID_SHOW_CEL = 32778,
    ID_CEL_SMALL_WINDOW = 32779,
    ID_CEL_FULL_SCREEN = 32780,
    ID_CEL_LOAD_PATH = 40001,
    ID_CEL_FLIP_HORIZONTALLY = 40009,
    ID_CEL_FLIP_VERTICALLY = 40010,
    ID_CEL_REVERSE_PATH = 40011,
};

}  // namespace lumox::anim
