// A FLI or FLC animation.
#pragma once

#include "imaging/flic_reader.h"
#include "player/clips/frame_clip.h"

namespace lumox::player {

// Plays an animation whose frames all last m_frameDelay ms, which the constructor keeps above 0
// for FrameAt's division. At 70 ms, frame 3 starts at 210, and 250 falls within it.
class FlicClip final : public FrameClip {
public:
    explicit FlicClip(const ClipSource& source);

private:
    int FrameCount() const override { return m_frameCount; }
    int32_t StartOfFrame(int frame) const override;
    int FrameAt(int32_t time) const override { return time / m_frameDelay; }
    GlobalBlock ReadFrame(int frame) override;

    CFlicReader m_flicReader;
    int m_frameCount = 0;
    int32_t m_frameDelay = 0;
};

}  // namespace lumox::player
