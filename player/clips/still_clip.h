// A still picture. It lasts as long as the host's marks say, and has no transport.
#pragma once

#include "platform/media/still_image.h"
#include "player/clips/clip.h"

namespace lumox::player {

class StillClip final : public Clip {
public:
    explicit StillClip(const ClipSource& source);

    std::vector<int> UsedControls() const override { return {IDC_POSITION_BAR, IDC_FULL_SCREEN}; }
    int32_t Length() const override;
    Marks StartingMarks() const override;
    void Paint(CDC& dc, const Rect& area) const override;

private:
    StillImage m_image;
};

}  // namespace lumox::player
