// The ids of the Page Effect dialog.
#pragma once

namespace lumox::fx {

// Holds the numbers that tie the page dialog's template to the code that runs it. The control ids
// all differ from one another, including those in the two surface sets, because they meet in one
// dialog. Each surface set gathers the ids of one group of like controls, so that the same code
// can handle the backside or the border.
enum : int {
    IDD_PAGE = 1548,
    IDC_PAGE_EFFECT = 1168,
    IDC_PAGE_ANGLE = 1161,
    IDC_PAGE_ANGLE_READOUT = 1160,
    IDC_PAGE_RADIUS_LABEL = 1169,
    IDC_PAGE_RADIUS = 1158,
    IDC_PAGE_RADIUS_READOUT = 1159,
    IDC_PAGE_PHASE_LABEL = 1170,
    IDC_PAGE_PHASE = 1163,
    IDC_PAGE_PHASE_READOUT = 1162,
    IDC_PAGE_BORDER_LABEL = 1215,
    IDC_PAGE_THICKNESS_LABEL = 1216,
    IDC_PAGE_THICKNESS = 1179,
    IDC_PAGE_THICKNESS_READOUT = 1180,
    IDC_PAGE_SPLIT_LABEL = 1212,
    IDC_PAGE_SPLIT = 1172,
    IDC_PAGE_PATTERN_LABEL = 1210,
    IDC_PAGE_PATTERN = 1173,
    IDC_PAGE_ADVANCED = 1178,

    // In the side panel.
    IDC_PAGE_PROFILE = 1190,
    IDC_PAGE_PROFILE_SMOOTH = 1191,
    IDC_PAGE_LIGHT = 1171,
    IDC_PAGE_LIGHT_READOUT = 1174,
    IDC_PAGE_TRANSPARENCY = 1176,
    IDC_PAGE_TRANSPARENCY_READOUT = 1177,
};

// These strings are registered for the same module as the shared ones, so their numbers keep clear
// of those, such as 59 and 98.
enum : int {
    IDS_PAGE_RADIUS = 62,
    IDS_PAGE_SIZE = 63,
    IDS_PAGE_PICK_BACKSIDE = 64,
    IDS_PAGE_PICK_COLOR = 88,
    IDS_PAGE_FILE = 89,
    IDS_PAGE_GRADIENT = 90,
    IDS_PAGE_PICK_BORDER = 91,
    IDS_PAGE_REPEAT = 114,
    IDS_PAGE_H_MIRROR = 115,
    IDS_PAGE_V_MIRROR = 116,
    IDS_PAGE_HV_MIRROR = 117,
};

// What the backside and the border each have.
struct PageSurfaceIds {
    int source = 0;
    int button = 0;
    int swatch = 0;
    int fileName = 0;
    int pickerTitle = 0;  // a string
};

// Named initialisers must follow the order of the fields in the struct.
inline constexpr PageSurfaceIds kPageBackside{
    .source = 1188, .button = 1151, .swatch = 1166, .fileName = 1152, .pickerTitle = IDS_PAGE_PICK_BACKSIDE};
inline constexpr PageSurfaceIds kPageBorder{
    .source = 1189, .button = 1154, .swatch = 1167, .fileName = 1153, .pickerTitle = IDS_PAGE_PICK_BORDER};

}  // namespace lumox::fx
