// The clip's own picture, without effects, as large as the output frame: what the preview maps and the thumbnail shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "motionpath/model/clip_timing.h"
#include "platform/base/dib.h"
#include "platform/media/still_image.h"

namespace lumox::anim {

class SourcePicture {
public:
    // For a clip that shows the timeline itself.
    using Renderer = std::function<void(int32_t time, DibView picture)>;

    SourcePicture(const TimelineNode& clip, const ClipTiming& timing, Renderer renderNested);

    // Tells whether the clip has a picture. A transition has none; the user is told of a still image that fails to
    // load.
    bool Open();
    // After `Open`. It is read again only for another frame. When that fails, the user is told and the last one stays.
    DibView LoadSourceFrame(float keyTime);

private:
    bool Take(std::optional<StillImage> image);

    const TimelineNode& m_clip;
    ClipTiming m_timing;
    Renderer m_renderNested;
    GlobalBlock m_sourceDib;
    std::optional<int32_t> m_loaded;  // the frame of a movie, or the time of a nested clip
};

}  // namespace lumox::anim
