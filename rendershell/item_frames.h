// Fetches the pictures that a layer starts from.
#pragma once

#include "platform/base/global_memory.h"
#include "rendershell/item_list.h"
#include "rendershell/render_job.h"

namespace lumox {

// 24-bit pictures of the job's size. A clip has only the first; a transition has one for each source that it has.
struct ItemFrames {
    GlobalBlock first;
    GlobalBlock second;
};

// Returns `kRenderOk`, `kRenderFailed` or the result of a nested render. After a failure `frames` is empty.
int16_t FetchItemFrame(const RenderJob& job, const RenderItem& item, ItemFrames& frames);

}  // namespace lumox
