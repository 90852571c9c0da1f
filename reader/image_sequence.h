// The frames of a numbered image sequence.
#pragma once

#include <string_view>

#include "platform/base/global_memory.h"
#include "rendershell/records/timeline.h"

namespace lumox::reader {

// What `QRV_IMGSEQREAD` describes; an empty block for a failure.
GlobalBlock ReadSequenceFrame(std::string_view firstPath, int frame, SequenceMode mode, int fileCount);

}  // namespace lumox::reader
