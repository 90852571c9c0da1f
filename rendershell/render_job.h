// What stays the same throughout the render of one frame.
#pragma once

#include "platform/base/geometry.h"
#include "rendershell/records/engine_records.h"
#include "rendershell/records/timeline.h"

namespace lumox {

struct RenderJob {
    Project* project = nullptr;
    Size size;
    const QRV_CALLBACK_PROCS* callbacks = nullptr;
    int depth = 0;  // the number of renders that this one is nested in
};

}  // namespace lumox
