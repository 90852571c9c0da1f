/*
 * Adds a picture, a frame rate and a full screen to a device clip. The playback window is opened
 * anew on the full screen and again in the dialog, at the place FitVideoWindow stored, so that
 * method must run first.
 */
#include "player/clips/movie_clip.h"

#include <algorithm>

#include "platform/base/picture_fit.h"
#include "platform/ui/desktop.h"

namespace lumox::player {
namespace {

constexpr Rect kPlaceInFullScreen{0, 0, 640, 480};

}  // namespace

MovieClip::MovieClip(const ClipSource& source, CWnd& dialog)
    : DeviceClip(source, dialog), m_dialog(dialog), m_framesPerSecond(source.framesPerSecond) {
    const auto length = static_cast<double>(Device().Length().count());
    const auto frameCount = static_cast<double>(Device().FrameCount());
    // Also guards the division below, where 250 frames in 10000 ms give 25 a second. Without a
    // frame count the host's rate stays.
    if (length == 0) throw UnreadableClip(kCorruptFileMessage);
    if (frameCount > 0) m_framesPerSecond = static_cast<float>(frameCount / length * 1000);
}

std::vector<int> MovieClip::UsedControls() const {
    std::vector<int> ids = DeviceClip::UsedControls();
    ids.insert(ids.end(), {IDC_STEP_BACK, IDC_FRAME_FORWARD, IDC_SEEK_END, IDC_SET_TIME_IN, IDC_SET_TIME_OUT,
                           IDC_VIDEO_ONLY, IDC_AUDIO_ONLY, IDC_VIDEO_AUDIO, IDC_FULL_SCREEN, IDC_CONFIGURE});
    return ids;
}

Rect MovieClip::FitVideoWindow(Size room) {
    Size picture = Device().SourceSize();
    Rect area = kPictureArea;
    if (!FitsInto(picture, area.GetSize())) {
        // Scaled down only when even the largest area is too small.
        if (!FitsInto(picture, room)) picture = FitPicture(picture, Rect::At({}, room)).GetSize();
        // The controls below need the usual width.
        area = Rect::At(area.TopLeft(), {std::max(picture.width, area.Width()), picture.height});
    }
    // In an area 352 wide, a picture 200 wide gets 76 on either side.
    m_placeInDialog = Centered(picture, area);
    Window().ShowAt(m_placeInDialog);
    return area;
}

void MovieClip::SetAvMode(AvMode mode) {
    // Video only is done by muting, audio only by switching the picture off.
    Device().SetVolume(mode == AvMode::VideoOnly ? 0 : PlaybackDevice::kFullVolume);
    Device().SetVideo(mode != AvMode::AudioOnly);
}

bool MovieClip::EnterFullScreen(CWnd& screen) {
    if (!Window().Open(screen, Source().path)) return false;
    Window().ShowAt(kPlaceInFullScreen);
    Device().Play();
    return true;
}

bool MovieClip::LeaveFullScreen() {
    ReopenInDialog();
    // True makes the dialog reset its state and send the mode again.
    return true;
}

void MovieClip::ReopenInDialog() {
    if (Window().Open(m_dialog, Source().path)) {
        Window().ShowAt(m_placeInDialog);
    } else {
        MessageBox(kCannotPlayMessage);
    }
}

}  // namespace lumox::player
