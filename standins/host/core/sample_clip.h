// The clip that the host shows when it is given none: a balloon crossing a mountain lake, with a soft chime.
#pragma once

#include <string>

#include "platform/base/geometry.h"

namespace lumox::host {

inline constexpr Size kSampleClipSize = {320, 240};
inline constexpr int kSampleClipFrameRate = 15;
inline constexpr int kSampleClipFrameCount = 45;

// Writes it as an uncompressed AVI file. Throws HostError.
void WriteSampleClip(const std::string& path);

}  // namespace lumox::host
