// A movie, which shows itself in its playback window: in the dialog, or in the full-screen view.
#pragma once

#include "player/clips/device_clip.h"

namespace lumox::player {

// Animation and project files come here too, and fail as long as the playback device has no driver for them.
class MovieClip final : public DeviceClip {
public:
    MovieClip(const ClipSource& source, CWnd& dialog);

    std::vector<int> UsedControls() const override;
    float FramesPerSecond() const override { return m_framesPerSecond; }
    // A small movie stands in the middle of the usual area; a large one has an area of its own size, if there is room.
    Rect FitVideoWindow(Size room) override;

    void SetAvMode(AvMode mode) override;
    void Configure() override { ReopenInDialog(); }
    bool EnterFullScreen(CWnd& screen) override;
    bool LeaveFullScreen() override;

private:
    void ReopenInDialog();

    CWnd& m_dialog;
    float m_framesPerSecond;
    Rect m_placeInDialog;
};

}  // namespace lumox::player
