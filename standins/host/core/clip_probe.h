// Finds out what a clip's file holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/media/avi_info.h"
#include "rendershell/records/timeline.h"

namespace lumox::host {

// For sources that have none of their own.
inline constexpr int16_t kDefaultFrameRate = 15;
inline constexpr int32_t kStillDuration = 5000;

struct ClipFacts {
    Size size;
    int32_t duration = kStillDuration;  // milliseconds
    int16_t frameRate = kDefaultFrameRate;
    std::optional<AVIFILEINFO> movie;
};

// Nothing when the first picture cannot be read. With `sequence`, `path` is the first of its images.
std::optional<ClipFacts> ProbeClip(const std::string& path, const std::optional<SequenceInfo>& sequence);

}  // namespace lumox::host
