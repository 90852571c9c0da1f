// The "Clip Player and Trimmer" dialog.

#include <string>
#include <utility>

#include "controls/qrvctl.h"
#include "platform/ui/resources.h"
#include "resources/clipdeck/ids.h"

namespace lumox::player {
namespace {

using namespace layout;

// The edge is added on the right and at the bottom only, since `kPictureArea` already starts one
// edge in from the corner.
constexpr Size kPictureWithEdge{kPictureArea.right + kPictureEdge + 1, kPictureArea.bottom + kPictureEdge + 1};
constexpr Size kBarSize{300, 20};  // any wider, and the slider takes its large form
constexpr int kMarkStripHeight = 14;
constexpr int kMarkBoxWidth = 82;
constexpr Size kCurrentBoxSize{104, 22};

// The caption is the name of the face, which ties the button to its bitmaps. The default size
// suits the transport row; the others must pass the size that their face was drawn in.
Item PictureButton(int id, std::string_view face, Size size = face::kTransportSize) {
    return OwnerDrawButton(id, std::string(face), size);
}

// Eight buttons of 35 and seven gaps of 2 take 294 pixels, just within the 300 of the position bar
// above. The fifth starts with the play face and has one id for play and pause.
Item Transport() {
    return Row({
                   PictureButton(IDC_PLAY_MARKED, face::kPlayMarked),
                   PictureButton(IDC_REPEAT, face::kRepeat),
                   PictureButton(IDC_REWIND, face::kRewind),
                   PictureButton(IDC_STEP_BACK, face::kStepBack),
                   PictureButton(IDC_PLAY_PAUSE, face::kPlay),
                   PictureButton(IDC_FRAME_FORWARD, face::kFrameForward),
                   PictureButton(IDC_SEEK_END, face::kSeekEnd),
                   PictureButton(IDC_STOP, face::kStop),
               })
        .Gap(2);
}

// Shows a time in `color` on black. It is read-only, so the user cannot type a time into it.
Item TimeBox(int id, COLORREF color) {
    return Edit(id).ReadOnly().Centered().Colored(color, kBlack);
}

// A grid, so that the buttons and boxes line up although the two labels differ in width.
Item Marks() {
    return Grid({
                    {Label("Time In"), PictureButton(IDC_SET_TIME_IN, face::kTimeIn, face::kMarkSize),
                     TimeBox(IDC_TIME_IN, kCyan).Width(kMarkBoxWidth)},
                    {Label("Time Out"), PictureButton(IDC_SET_TIME_OUT, face::kTimeOut, face::kMarkSize),
                     TimeBox(IDC_TIME_OUT, kCyan).Width(kMarkBoxWidth)},
                })
        .Gap(4);
}

Item CurrentTimeAndAvMode() {
    Item current = Row({Label("Current"), TimeBox(IDC_CURRENT_TIME, kMagenta).Sized(kCurrentBoxSize)}).Gap(4);
    // The leading stretch takes up the spare width and pushes the three buttons to the right.
    Item avMode = Row({Stretch(), PictureButton(IDC_VIDEO_ONLY, face::kVideo, face::kAvModeSize),
                       PictureButton(IDC_AUDIO_ONLY, face::kAudio, face::kAvModeSize),
                       PictureButton(IDC_VIDEO_AUDIO, face::kVideoAudio, face::kAvModeSize)})
                      .Gap(2);
    return Column({std::move(current), std::move(avMode)});
}

// The outer gap is 0, so the distances between the rows are just the `Space` items, and
// `kMarkStripHeight` sets exactly what stays free below the position bar.
Item Panel() {
    return Column({
                      Space(6),
                      Custom(IDC_POSITION_BAR, kSliderClass, MSS_HORIZONTAL, kBarSize).Aligned(Align::Center),
                      Space(kMarkStripHeight),
                      Transport().Aligned(Align::Center),
                      Space(10),
                      Row({Marks(), Stretch(), CurrentTimeAndAvMode()}).Gap(0),
                      Space(10),
                      Row({Button(IDC_FULL_SCREEN, "&Full Screen"), Stretch(), Button(IDOK, "&OK").Default(),
                           Button(IDCANCEL, "&Cancel")}),
                      Space(8),
                  })
        .Gap(0);
}

// Nothing ever shows these two, so they lie where the picture is.
Item PictureAndHiddenButtons() {
    Item hidden = Row({Button(IDC_PAUSE_TOGGLE, "||"), Button(IDC_CONFIGURE, "&Config...")}).Hidden();
    // The fixed size reserves the room for the picture, whatever the buttons at its top left
    // corner measure.
    return Stack({std::move(hidden).At({})}).Sized(kPictureWithEdge);
}

const DialogResource kClipPlayer(kModule, IDD_CLIP_PLAYER, [] {
    // The side margins go round the panel only. Round the whole dialog they would move the
    // reserved area away from the corner that `kPictureArea` is measured from.
    const Item panel = Row({Space(6), Panel().Grow(), Space(6)}).Gap(0);
    return Dialog("Clip Player and Trimmer", Column({PictureAndHiddenButtons(), panel}).Gap(0), 0);
});

}  // namespace
}  // namespace lumox::player
