// The ids of optpanel's templates, controls, strings and pictures.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/module.h"

namespace lumox::tools {

// Being inline, this is one object for all files that include the header.
inline constexpr Module kModule{"optpanel"};

// In WinHelp's notation the name after ">" is the window in which the help file opens.
inline constexpr std::string_view kHelpFile = "lumox.hlp>secwin";
enum : int { IDH_OUTPUT_SETTINGS = 510, IDH_CUTOUT_MASK = 1601, IDH_VECTOR_SCOPE = 3130 };

// Templates are numbered apart from controls: IDD_JPEG_QUALITY and IDC_SHARPNESS are both 111.
enum : int {
    IDD_OUTPUT_SETTINGS = 105,
    IDD_COMPRESSION_OPTION = 107,
    IDD_ADDITIONAL_OPTIONS = 108,
    IDD_JPEG_QUALITY = 111,
    IDD_FILE_FORMAT_OPTION = 112,
    IDD_CUTOUT_MASK = 125,
    IDD_VECTOR_SCOPE = 176,
};

enum : int {
    IDS_SAVE_MASK_TITLE = 1,
    IDS_LOAD_SETTINGS_TITLE = 2,
    IDS_SAVE_SETTINGS_TITLE = 3,
    IDS_CONFIRM_SUB_PIXEL = 4,
    IDS_CONFIRM_DISK_RENDER = 5,
    IDS_BAD_FILE_NAME = 6,
    IDS_CONFIRM_RECOMPRESS = 7,
};

enum : int { IDC_MOVE_CURSOR = 127, IDB_ANTS = 138 };

// Output Settings. Each page has a hundred ids of its own.
enum : int {
    IDC_OUTPUT_HELP = 215,
    IDC_SAVE_SETTINGS = 217,
    IDC_LOAD_SETTINGS = 218,
    IDC_DISK_RENDER = 264,
    // The four page ids are in the same order as the hundreds below: 308 goes with 1100, 309 with
    // 1200, 310 with 1300 and 311 with 1400.
    IDC_VIDEO_PAGE = 308,
    IDC_AUDIO_PAGE = 309,
    IDC_IMAGES_PAGE = 310,
    IDC_ANIMATION_PAGE = 311,
    IDC_SETTINGS_FILE = 1004,
    IDC_DESCRIPTION = 1033,
    IDC_FRAME_RATE = 1034,
    IDC_SUB_PIXEL = 1037,
    IDC_RECOMPRESS = 1040,

    // The video, images and animation pages use the same offsets: width at 1, height at 4, lock at
    // 6. For video that gives 1101, 1104 and 1106. A change to one page's numbers breaks this
    // pattern.
    IDC_VIDEO_FIRST = 1100,
    IDC_VIDEO_WIDTH = 1101,
    IDC_VIDEO_HEIGHT = 1104,
    IDC_VIDEO_LOCK = 1106,
    IDC_VIDEO_COLOR_LABEL = 1107,
    IDC_VIDEO_COLOR = 1108,
    IDC_COMPRESSOR_LABEL = 1112,
    IDC_COMPRESSOR = 1113,
    IDC_PLAYBACK_LABEL = 1114,
    IDC_PLAYBACK = 1115,
    IDC_ADDITIONAL_OPTIONS = 1116,
    IDC_COMPRESSION_OPTIONS = 1117,
    IDC_VIDEO_FIELDS = 1119,

    // Here, too, a label has the number just before its control, such as 1200 and 1201.
    IDC_SAMPLE_SIZE_LABEL = 1200,
    IDC_SAMPLE_SIZE = 1201,
    IDC_SAMPLE_RATE_LABEL = 1202,
    IDC_SAMPLE_RATE = 1203,
    IDC_CHANNELS_LABEL = 1204,
    IDC_CHANNELS = 1205,
    IDC_ENABLE_AUDIO = 1206,

    IDC_IMAGE_FIRST = 1300,
    IDC_IMAGE_WIDTH = 1301,
    IDC_IMAGE_HEIGHT = 1304,
    IDC_IMAGE_LOCK = 1306,
    IDC_IMAGE_COLOR_LABEL = 1307,
    IDC_IMAGE_COLOR = 1308,
    IDC_IMAGE_FIELDS = 1310,
    IDC_IMAGE_TYPE_LABEL = 1311,
    IDC_IMAGE_TYPE = 1312,
    IDC_IMAGE_OPTION = 1313,

    IDC_ANIMATION_FIRST = 1400,
    IDC_ANIMATION_WIDTH = 1401,
    IDC_ANIMATION_HEIGHT = 1404,
    IDC_ANIMATION_LOCK = 1406,
};

// The controls of a frame size. The ids before and after an edit are those of its label and its unit.
struct FrameSizeIds {
    // Only the edits and the lock are stored, because the rest follows: width 1101 has its label
    // at 1100 and its unit at 1102, and height 1104 has them at 1103 and 1105. These neighbors
    // must stay free of other controls.
    int width;
    int height;
    int lock;
};
// The values are positional, so they must stay in the order width, height, lock; a swap would
// still compile, as all are ints.
inline constexpr FrameSizeIds kVideoSizeIds{IDC_VIDEO_WIDTH, IDC_VIDEO_HEIGHT, IDC_VIDEO_LOCK};
inline constexpr FrameSizeIds kImageSizeIds{IDC_IMAGE_WIDTH, IDC_IMAGE_HEIGHT, IDC_IMAGE_LOCK};
inline constexpr FrameSizeIds kAnimationSizeIds{IDC_ANIMATION_WIDTH, IDC_ANIMATION_HEIGHT, IDC_ANIMATION_LOCK};

// What the items of the lists stand for.
inline constexpr std::array kFrameRates = {30, 25, 24, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1};
// "Default" is item 0, so item n stands for entry n - 1: item 3 is 600. With seven rates, "Custom"
// is item 8, which has no entry and must not be used as an index.
inline constexpr std::array kDataRates = {800, 700, 600, 500, 400, 300, 150};  // after "Default", before "Custom"
inline constexpr std::array kSampleSizes = {8, 16};
// The list's items must keep this order: item 2 stands for 44100.
inline constexpr std::array kSampleRates = {11025, 22050, 44100};
inline constexpr std::array kChannelCounts = {1, 2};

// The four option dialogs
enum : int {
    IDC_QUALITY = 1015,
    IDC_KEY_FRAME = 1016,
    IDC_CONFIGURE = 1017,
    IDC_KEY_FRAME_SPIN = 1019,
    IDC_QUALITY_BAR = 1025,

    IDC_USE_INTERLEAVE = 1018,
    // This equals IDC_KEY_FRAME_SPIN, so the two spins cannot be in one dialog.
    IDC_INTERLEAVE_SPIN = 1019,
    IDC_USE_DATA_RATE = 1021,
    IDC_DATA_RATE = 1022,
    IDC_DATA_RATE_SPIN = 1023,
    IDC_INTERLEAVE = 1024,
    IDC_DATA_RATE_LABEL = 1039,

    IDC_JPEG_QUALITY_BAR = 1026,
    IDC_FILE_FORMAT = 1027,
};

// Make Cut-out Mask and Video Vector Scope
enum : int {
    // These four are used by both tools, so their values must not meet those of either group
    // below.
    IDC_FRAME_SLIDER = 166,
    IDC_TOOL_HELP = 463,
    IDC_FRAME_BACK = 1041,
    IDC_FRAME_FORWARD = 1042,

    // The same value as IDC_OUTPUT_HELP, which belongs to another dialog.
    IDC_CLEAR_CUTS = 215,
    IDC_SAVE_MASK = 251,
    IDC_REVERSE = 252,
    IDC_MASK_PREVIEW = 263,

    IDC_HUE = 109,
    IDC_BRIGHTNESS = 110,
    IDC_SHARPNESS = 111,
    IDC_INTENSITY = 112,
    IDC_VIDEO_FRAME = 283,
    IDC_VECTORSCOPE = 285,
    IDC_WAVEFORM = 287,
    // A setting's text cannot be found from its slider by a fixed distance: black balance is 464
    // and 454, but saturation is 466 and 457. Pair them by name.
    IDC_BLACK_BALANCE_TEXT = 454,
    IDC_WHITE_BALANCE_TEXT = 455,
    IDC_HUE_TEXT = 456,
    IDC_SATURATION_TEXT = 457,
    IDC_BRIGHTNESS_TEXT = 458,
    IDC_CONTRAST_TEXT = 459,
    IDC_SHARPNESS_TEXT = 460,
    IDC_INTENSITY_TEXT = 461,
    IDC_DEFAULT = 462,
    IDC_BLACK_BALANCE = 464,
    IDC_WHITE_BALANCE = 465,
    IDC_SATURATION = 466,
    IDC_CONTRAST = 467,
    IDC_SHOW_EFFECT = 468,
};

}  // namespace lumox::tools
