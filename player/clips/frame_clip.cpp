/*
 * Keeps one decoded frame and its number; seeking, stepping and ticking all go through ShowFrame,
 * and Paint draws the result.
 */
#include "player/clips/frame_clip.h"

#include <algorithm>

#include "platform/base/picture_fit.h"
#include "platform/ui/desktop.h"

namespace lumox::player {

std::vector<int> FrameClip::UsedControls() const {
    return {IDC_REWIND,       IDC_PLAY_PAUSE, IDC_FRAME_FORWARD, IDC_SET_TIME_IN, IDC_SET_TIME_OUT,
            IDC_POSITION_BAR, IDC_TIME_IN,    IDC_TIME_OUT,      IDC_CURRENT_TIME};
}

void FrameClip::Paint(CDC& dc, const Rect& area) const {
    if (m_frameDib) dc.DrawDib(FitPicture(DibView(m_frameDib).GetSize(), area), m_frameDib);
}

void FrameClip::Seek(int32_t time) {
    const CWaitCursor wait;
    ShowFrame(FrameAt(time));
}

PlaybackMode FrameClip::Tick() {
    // Wraps round: after frame 9 of 10 comes frame 0, so playback never reports an end.
    ShowFrame((m_frame + 1) % FrameCount());
    return PlaybackMode::Playing;
}

void FrameClip::StartWith(GlobalBlock firstFrame) {
    if (!firstFrame) throw UnreadableClip(kCorruptFileMessage);
    m_frameDib = std::move(firstFrame);
}

void FrameClip::ShowFrame(int frame) {
    frame = std::clamp(frame, 0, FrameCount() - 1);
    // Reads only when the number changes. A failed read leaves the DIB empty, and Paint then draws
    // nothing.
    if (std::exchange(m_frame, frame) != frame) m_frameDib = ReadFrame(frame);
}

}  // namespace lumox::player
