// The frames of a quick play: evenly spaced over the clip, all rendered first, and then shown in a loop.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/dib.h"

namespace lumox::fx {

class CQuickPlay {
public:
    using RenderFrame = std::function<void(DibView frame, int percent)>;

    struct Frame {
        GlobalBlock picture;
        int percent = 0;
    };

    // Asks for the number of steps and renders a frame for each, showing the progress. False, with no frames left,
    // when the user cancels or memory is short.
    bool RunQuickPlay(Size frameSize, const RenderFrame& render);
    void FreeQuickPlayFrames();

    bool HasFrames() const { return !m_frames.empty(); }
    // After the last comes the first again.
    Frame& NextFrame();

private:
    enum class Outcome { Finished, Cancelled, Failed };

    Outcome RenderFrames(Size frameSize, const RenderFrame& render);

    std::vector<Frame> m_frames;
    int m_quickSteps = 10;
    size_t m_quickIndex = 0;
};

}  // namespace lumox::fx
