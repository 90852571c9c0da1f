// A MIDI file. It has no picture, and cannot be trimmed.
#pragma once

#include "player/clips/device_clip.h"

namespace lumox::player {

class MidiClip final : public DeviceClip {
public:
    using DeviceClip::DeviceClip;

    std::vector<int> UsedControls() const override {
        std::vector<int> ids = DeviceClip::UsedControls();
        ids.push_back(IDC_FRAME_FORWARD);
        return ids;
    }
};

}  // namespace lumox::player
