// The ids of the clip player's dialog and controls, and the names of its button pictures.
#pragma once

#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/module.h"

namespace lumox::player {

inline constexpr Module kModule{"clipdeck"};

enum : int {
    IDD_CLIP_PLAYER = 101,

    IDC_SEEK_END = 107,
    IDC_STEP_BACK = 108,
    IDC_SET_TIME_IN = 111,
    IDC_SET_TIME_OUT = 112,
    IDC_TIME_IN = 113,
    IDC_TIME_OUT = 114,
    IDC_CURRENT_TIME = 115,
    IDC_VIDEO_ONLY = 120,
    IDC_AUDIO_ONLY = 121,
    IDC_VIDEO_AUDIO = 122,
    IDC_FULL_SCREEN = 138,
    IDC_PLAY_MARKED = 1004,
    IDC_REPEAT = 1005,
    IDC_PLAY_PAUSE = 1006,
    IDC_PAUSE_TOGGLE = 1007,
    IDC_FRAME_FORWARD = 1008,
    IDC_REWIND = 1009,
    IDC_CONFIGURE = 1011,
    IDC_STOP = 1012,
    IDC_POSITION_BAR = 1013,
};

// The template leaves this free, with its edge, in the top left corner of the dialog.
inline constexpr int kPictureEdge = 4;
inline constexpr Rect kPictureArea = Rect::At({kPictureEdge, kPictureEdge}, {320, 240});

// Each name stands for a button's four bitmaps, and is the caption of the button that starts with them.
namespace face {

inline constexpr Size kTransportSize{35, 23};
inline constexpr std::string_view kPlayMarked = "FASTPLAY";
inline constexpr std::string_view kRepeat = "REPEAT";
inline constexpr std::string_view kRewind = "FLCR";
inline constexpr std::string_view kStepBack = "STEPB";
inline constexpr std::string_view kPlay = "FLCP";
inline constexpr std::string_view kPause = "FLCS";
inline constexpr std::string_view kFrameForward = "FLCF";
inline constexpr std::string_view kSeekEnd = "STEPF";
inline constexpr std::string_view kStop = "STOP";

inline constexpr Size kMarkSize{16, 16};
inline constexpr std::string_view kTimeIn = "TIMEIN";
inline constexpr std::string_view kTimeOut = "TIMEOUT";

inline constexpr Size kAvModeSize{20, 17};
inline constexpr std::string_view kVideo = "VID";
inline constexpr std::string_view kVideoSelected = "VID1";
inline constexpr std::string_view kAudio = "AUD";
inline constexpr std::string_view kAudioSelected = "AUD1";
inline constexpr std::string_view kVideoAudio = "VA";
inline constexpr std::string_view kVideoAudioSelected = "VAD1";

}  // namespace face
}  // namespace lumox::player
