// The ids of what all effect dialogs have in common. A dialog's own ids are in a header beside its template.
#pragma once

#include "platform/base/module.h"

namespace lumox::fx {

inline constexpr Module kModule{"fxpanel"};

// Controls of every effect's template.
enum : int {
    IDC_PREVIEW = 263,
    IDC_SHOW_EFFECT = 1062,
    IDC_QUICK_PLAY = 1063,
    IDC_KEYFRAMES = 215,
    IDC_EFFECT_HELP = 1092,

    // With keyframes off.
    IDC_STEP_BACK = 1058,
    IDC_POSITION = 1131,
    IDC_STEP_FORWARD = 1061,

    // With keyframes on.
    IDC_SEPARATOR = 124,
    IDC_PANEL_TITLE = 1114,
    IDC_CURSOR_LABEL = 1116,
    IDC_CURSOR_TIME = 114,
    IDC_CURSOR_PERCENT = 175,
    IDC_CURSOR_UNIT = 1056,
    IDC_KEYFRAME_ICON = 1090,
    IDC_DISABLED_INTERVAL = 1113,
    IDC_DURATION_LABEL = 1115,
    IDC_DURATION = 113,
    IDC_TIMELINE = 108,
    IDC_START_TIME_LABEL = 1059,
    IDC_START_TIME = 111,
    IDC_END_TIME_LABEL = 1060,
    IDC_END_TIME = 112,
    IDC_ADD_KEYFRAME = 102,
    IDC_DELETE_KEYFRAME = 103,
    IDC_ENABLE_DISABLE = 110,
    IDC_COPY_SETTINGS = 1065,
    IDC_PASTE_SETTINGS = 109,
    IDC_INTERPOLATION = 256,
};

// Cursors and the icon.
enum : int {
    IDC_POINT_CURSOR = 113,
    IDC_MARKER_CURSOR = 118,
    IDC_PICK_CURSOR = 177,
    IDI_KEYFRAME = 110,
};

// Strings.
enum : int {
    IDS_STOP = 2,
    IDS_QUICK_PLAY = 3,
    IDS_KEYFRAMES = 14,
    IDS_NO_KEYFRAMES = 15,
    IDS_REMOVE_KEYFRAMES = 16,
    IDS_MIN = 46,
    IDS_MAX = 48,
    IDS_NOT_A_VALID_FILE = 59,
    IDS_CANNOT_FINISH_QUICK_PLAY = 98,
    IDS_CANNOT_UPDATE_IMAGE = 99,
    IDS_CANNOT_INITIALIZE_IMAGE = 100,
    IDS_CANNOT_GENERATE_KEYFRAMES = 101,
    IDS_CANNOT_GENERATE_NEW_KEYFRAME = 102,
};

}  // namespace lumox::fx
