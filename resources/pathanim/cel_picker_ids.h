// The ids of the two cel pickers.
#pragma once

namespace lumox::anim {

// In both.
enum : int {
    // Names a cursor resource, whereas the next two are controls.
    IDC_KEY_COLOR_CURSOR = 140,
    IDC_KEY_COLOR_SWATCH = 1035,
    IDC_CEL_PREVIEW = 1036,
};

enum : int {
    IDD_COLLECT_CEL_FILES = 111,
    IDC_ADD_CEL = 1013,
    IDC_COLLECTED_CELS = 1014,
    IDC_REMOVE_CEL = 1015,
    IDC_CEL_PERCENT = 1030,
    IDC_PICK_KEY_COLOR = 1032,
};

enum : int {
    // Equal to IDC_CELS_CHOSEN, which is possible because one number names a dialog template and
    // the other a control within it. Control ids need to differ only inside one dialog.
    IDD_COLLECT_CELS = 103,
    IDC_CELS_FILE_TYPE = 101,
    IDC_CELS_CHOSEN = 103,
    IDC_CELS_ADD = 105,
    IDC_CELS_DELETE = 106,
    IDC_CELS_PICK_KEY_COLOR = 107,
    IDC_CELS_ENTRIES = 110,
    IDC_CELS_OUTPUT_WIDTH = 150,
    IDC_CELS_OUTPUT_HEIGHT = 151,
    IDC_CELS_ACTUAL_WIDTH = 152,
    IDC_CELS_ACTUAL_HEIGHT = 153,
    IDC_CELS_FOUND = 165,
};

}  // namespace lumox::anim
