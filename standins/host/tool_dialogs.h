// The host's side of the three tool dialogs. Each tells whether the user pressed OK or Close.
#pragma once

#include "standins/host/core/timeline.h"
#include "tools/optpanel.h"

namespace lumox::host {

// For an uncompressed movie with the rate of the timeline's clip and, as far as the dialog allows, its size.
OutputSettings DefaultOutputSettings(const Timeline& timeline);
// Prints the settings after OK.
bool EditOutputSettings(OutputSettings& settings);

// The mask or the scope, on the edited node with its effects.
bool ShowFrameTool(ToolCode tool, Timeline& timeline);

}  // namespace lumox::host
