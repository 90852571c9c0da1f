// A wave file, shown as its waveform, with a cursor while it plays.
#pragma once

#include "player/clips/device_clip.h"

namespace lumox::player {

class WaveClip final : public DeviceClip {
public:
    WaveClip(const ClipSource& source, CWnd& dialog);

    std::vector<int> UsedControls() const override;
    void Paint(CDC& dc, const Rect& area) const override;

private:
    CBitmap m_waveBitmap{kPictureArea.GetSize()};
};

}  // namespace lumox::player
