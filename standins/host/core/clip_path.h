// Paths to clips that fit the modules' fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rendershell/records/timeline.h"
#include "standins/host/core/scratch_folder.h"

namespace lumox::host {

// Like `ScratchFolder::ShortPath`. With `sequence`, `path` is the first of its images, and the others can be found from
// the result too.
std::string ShortClipPath(ScratchFolder& scratch, const std::string& path, const std::optional<SequenceInfo>& sequence,
                          size_t maxBytes);

}  // namespace lumox::host
