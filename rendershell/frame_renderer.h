// Builds a frame layer by layer, through the filter and transition engines.
#pragma once

#include "platform/base/dib.h"
#include "rendershell/item_list.h"
#include "rendershell/render_job.h"

namespace lumox {

// Answers as `GLOBALRENDERSHELL` does, but throws std::bad_alloc when memory is short.
int16_t RenderFrame(const RenderJob& job, int32_t time, const TrackEdit& edit, DibView output);

}  // namespace lumox
