// The animation module: the screen and cel animation dialogs, and a frame mapper for effect modules.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/filter_records.h"
#include "rendershell/records/timeline.h"

namespace lumox {

// Runs "Video Screen Animation" on `effect`, whose motion path may be null. `clipNode` is the clip's node in `project`,
// and `chain` (which may be null) holds the effects that come before this one; both are as they were on return.
//
// After OK it returns 1, and the effect has a new path in place of its old one, which is freed. Otherwise it returns 0
// and the effect is unchanged.
LUMOX_EXPORT int16_t INITANIM2D(Project* project, TimelineNode* clipNode, QRV_FILTERS* effect, QRV_FILTERS* chain);

// The same for "Cel Animation Filter". After OK the effect's text items are replaced too: they name the cels' files.
LUMOX_EXPORT int16_t INITANIMCELL(Project* project, TimelineNode* clipNode, QRV_FILTERS* effect, QRV_FILTERS* chain);

// Warps `source` into `destination`, both the caller's packed 24-bit DIBs. Needs no display.
//
// The first keyframe of `effect` says how. Its `param2` is 0 for the nearest pixel or 2 for bilinear sampling; any
// other value draws nothing. Points 4 to 7 of its `quadParams` receive the source's corners (0, 0), (w, 0), (w, h) and
// (0, h), which the call writes into points 0 to 3; y counts rows as they are stored. Unless the quadrilateral is a
// trapezoid that is parallel to an axis, the rest of its bounding box turns black. The unnamed arguments are ignored.
//
// Returns 0; or -1, with the destination untouched, when the source is empty, the keyframe or its parameters are
// missing, or the quadrilateral is too large for the memory at hand (which shows "Memory low.").
LUMOX_EXPORT int16_t QRV_QUADRILATERAL(int16_t, int16_t, int16_t, void* source, void*, void* destination, void*, void*,
                                       QRV_FILTERS* effect);

}  // namespace lumox
