// The tool dialogs: output settings, cut-out mask and vector scope.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/filter_records.h"
#include "rendershell/records/timeline.h"
#include "tools/output_settings.h"

namespace lumox {

enum class ToolCode : int16_t { CutoutMask = 1600, VectorScope = 3131, OutputSettings = 8000 };

// Runs the dialog of `tool` modally, and none for any other code. `*result` becomes 1 when it ends with OK or Close,
// and otherwise 0. Everything stays the caller's.
//
// The output settings dialog uses only `settings`, and writes it only after OK.
// The other two show the clip that starts at `node` as `project` renders it with `effectChain` (null for no effects),
// in the proportions of `sourceWidth` by `sourceHeight`. They write into no record.
//
// The fourth argument, the edited effect in `INITFXPANEL`, is not read.
LUMOX_EXPORT void INITOPTPANEL(Project* project, const TimelineNode* node, ToolCode tool, const QRV_FILTERS*,
                               int16_t* result, const QRV_FILTERS* effectChain, int16_t sourceWidth,
                               int16_t sourceHeight, OutputSettings* settings);

}  // namespace lumox
