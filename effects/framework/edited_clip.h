// The clip that an effect is tuned on, and how its frames are rendered.
#pragma once

#include <cstdint>

#include "platform/base/dib.h"
#include "rendershell/records/filter_records.h"
#include "rendershell/records/timeline.h"

namespace lumox::fx {

// Whether a key press may end the dialog in the middle of a render.
enum class KeyPoll { On, Off };

// All that it points to is the host's. Times are milliseconds.
struct EditedClip {
    Project* project = nullptr;
    const TimelineNode* node = nullptr;
    QRV_FILTERS* chain = nullptr;  // the clip's other effects
    Size sourceSize;
    int frameRate = 0;

    int32_t Start() const { return node->time; }
    int32_t End() const { return node->next ? node->next->time : Start(); }
    int32_t Duration() const;
    // For the readout of the cursor.
    int32_t DisplayTime(int percent) const;
    // Strictly inside the clip, so that no neighbouring clip shows.
    int32_t RenderTime(int percent) const;

    // The source's shape, as large as fits `room`, which is not empty.
    Size FittedSize(Size room) const;
    // The largest frame of the source's shape that leaves a margin in `area`. Both sides are multiples of 4.
    Size PreviewSize(Size area) const;

    // Renders the clip under its other effects and then `effect`, which may be null. Returns the render's result.
    int16_t Render(DibView frame, int percent, QRV_FILTERS* effect, KeyPoll poll) const;
};

// Takes the waiting key presses until one accepts the dialog (Enter, O) or cancels it (Esc, N).
int16_t RenderKeyCallback();

}  // namespace lumox::fx
