// One frame of any kind of clip.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/global_memory.h"
#include "rendershell/records/timeline.h"

namespace lumox::reader {

// What `QRV_AVIVIDEOREADFRAME` describes; an empty block for a failure.
GlobalBlock ReadFrame(std::string_view path, int32_t frame, const SequenceInfo* sequence);

}  // namespace lumox::reader
