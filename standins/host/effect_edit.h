// Opens an effect's dialog on the host's timeline, and prints what comes back.
#pragma once

#include "rendershell/records/filter_records.h"
#include "standins/host/core/timeline.h"

namespace lumox::host {

// Edits `effect` on the topmost clip. After OK, prints a line for each keyframe and returns true.
bool EditEffect(Timeline& timeline, QRV_FILTERS& effect);

}  // namespace lumox::host
