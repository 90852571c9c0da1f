/*
 * Passes the player's requests to a playback device, which keeps its own time; the dialog only
 * polls it.
 */
#include "player/clips/device_clip.h"

#include "platform/base/numeric.h"

namespace lumox::player {

DeviceClip::DeviceClip(const ClipSource& source, CWnd& dialog) : Clip(source) {
    if (!m_window.Open(dialog, source.path)) throw UnreadableClip(kCannotPlayMessage);
    // Read once, so Length stays the same for the clip's life.
    m_length = Saturate<int32_t>(Device().Length().count());
}

std::vector<int> DeviceClip::UsedControls() const {
    return {IDC_PLAY_MARKED,  IDC_REPEAT,  IDC_REWIND,   IDC_PLAY_PAUSE,  IDC_STOP,
            IDC_POSITION_BAR, IDC_TIME_IN, IDC_TIME_OUT, IDC_CURRENT_TIME};
}

int32_t DeviceClip::Position() const {
    return Saturate<int32_t>(Device().Position().count());
}

void DeviceClip::PlayRepeatedly() {
    Device().SetRepeat(true);
    Device().Play();
}

void DeviceClip::Stop() {
    Device().Stop();
    // Undoes PlayRepeatedly, so that the next Play runs once.
    Device().SetRepeat(false);
}

}  // namespace lumox::player
