// The ids of the title's font picker, besides those that every font dialog has.
#pragma once

namespace lumox::fx {

enum : int { IDD_TITLE_FONT = 1543 };

enum : int {
    IDC_TITLE_FONT_FACE_LABEL = 1088,
    IDC_TITLE_FONT_STYLE_LABEL = 1089,
    IDC_TITLE_FONT_SIZE_LABEL = 1090,
    IDC_TITLE_FONT_EFFECTS_GROUP = 1072,
    IDC_TITLE_FONT_SAMPLE_GROUP = 1073,

    // Never shown.
    IDC_TITLE_FONT_APPLY = 1026,
    IDC_TITLE_FONT_HELP = 1038,
    IDC_TITLE_FONT_COLOR_LABEL = 1091,
    IDC_TITLE_FONT_COLOR = 1139,
    IDC_TITLE_FONT_DESCRIPTION = 1093,
};

}  // namespace lumox::fx
