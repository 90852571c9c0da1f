// Finds what the timeline shows at one time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rendershell/rendershell.h"

namespace lumox {

// A span of the timeline at one time.
struct ActiveItem {
    NodeKind kind = NodeKind::None;
    uint8_t track = 0;
    std::string path;  // empty for a transition and for a nested timeline
    std::optional<SequenceInfo> sequence;
    bool isUnreadable = false;  // the host has not described the movie or sequence
    int32_t frame = 0;
    float rate = 0;
    int32_t span = 0;      // its length in milliseconds; for a nested timeline, the time within that
    FilterChainPtr chain;  // a copy, since the engines may change it
    float percent = 0;     // how far the time is into the span; 0 without a chain
    bool usesWorkFrames = false;
    float progress = 0;  // these three are a transition's
    uint8_t sourceTrackA = 0;
    uint8_t sourceTrackB = 0;
};

// One layer of the frame: a clip, or a transition with the clips that it mixes. A source that is missing shows black.
struct RenderItem : ActiveItem {
    std::optional<ActiveItem> sourceA;
    std::optional<ActiveItem> sourceB;
};

// The lowest layer first. It owns everything that it holds.
using ItemList = std::vector<RenderItem>;

// The track being edited, if any: see `GLOBALRENDERSHELL`.
struct TrackEdit {
    uint8_t track = kNoEditTrack;
    const TimelineNode* node = nullptr;
    const QRV_FILTERS* chain = nullptr;
};

// Layers that an opaque clip covers are left out, so that their files are never opened.
ItemList BuildActiveItemList(int32_t time, Project& project, const TrackEdit& edit);
// Every track, each with its own effects.
ItemList BuildNestedItemList(int32_t time, Project& project);

// The number of the frame that shows at that time.
int32_t ScaleTimeToFrame(int32_t milliseconds, float rate);

// Whether the effect leaves a mask in the second work frame.
bool EffectUsesWorkBuffers(const QRV_FILTERS& effect);

}  // namespace lumox
