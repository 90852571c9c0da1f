// Opens the two animation dialogs on the host's timeline, and prints what comes back.
#pragma once

#include "rendershell/records/filter_records.h"
#include "standins/host/core/timeline.h"

namespace lumox::host {

// Both edit `effect` on the topmost clip. After OK, they print the path with a line for each node, and return true.
bool EditScreenAnimation(Timeline& timeline, QRV_FILTERS& effect);
bool EditCelAnimation(Timeline& timeline, QRV_FILTERS& effect);

}  // namespace lumox::host
