// A sequence of numbered image files.
#pragma once

#include "player/clips/frame_clip.h"
#include "rendershell/records/timeline.h"

namespace lumox::player {

class SequenceClip final : public FrameClip {
public:
    explicit SequenceClip(const ClipSource& source);

    float FramesPerSecond() const override { return m_sequenceInfo.framesPerSecond; }
    // Always the whole sequence, whatever marks the host has.
    Marks StartingMarks() const override { return {0, Length()}; }

private:
    int FrameCount() const override { return m_sequenceInfo.fileCount; }
    int32_t StartOfFrame(int frame) const override { return frame * 1000 / m_sequenceInfo.framesPerSecond; }
    int FrameAt(int32_t time) const override;
    GlobalBlock ReadFrame(int frame) override;

    SequenceInfo m_sequenceInfo;
};

}  // namespace lumox::player
