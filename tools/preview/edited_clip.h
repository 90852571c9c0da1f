// The clip that the mask and scope dialogs look at. All of it is the host's, and any pointer may be null.
#pragma once

#include <cstdint>

#include "platform/base/dib.h"
#include "rendershell/records/filter_records.h"
#include "rendershell/records/timeline.h"

namespace lumox::tools {

struct EditedClip {
    Project* project = nullptr;
    const TimelineNode* node = nullptr;
    const QRV_FILTERS* effectChain = nullptr;
    Size sourceSize;  // only its proportions count

    // The time on the timeline at `position` percent of the clip. It needs the node.
    int32_t TimeAt(int position) const;
    // After a failure the frame holds whatever the render had got to.
    void Render(DibView frame, int position) const;
    // The largest picture of the source's proportions in the middle of `area`, with sides that are multiples of 4.
    Rect FitInto(const Rect& area) const;
};

}  // namespace lumox::tools
