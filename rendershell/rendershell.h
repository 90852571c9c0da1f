// The render shell: builds one frame of the host's timeline.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/engine_records.h"
#include "rendershell/records/filter_records.h"
#include "rendershell/records/timeline.h"

namespace lumox {

// As `editTrack`: no track is being edited, so all tracks are rendered, each with its own effects.
inline constexpr int16_t kNoEditTrack = 255;

// Renders `project` at `time` (milliseconds) into `outDib`, the caller's packed 24-bit DIB of `width` by `height`.
//
// Spans on `editTrack` (its low byte) get `effectChain` in place of their own effects, and none when that is null.
// Tracks above that of `editNode` are left out, unless a transition needs them; a null `editNode` leaves none out.
// `callbacks` may be null, and goes to the engines. The only change to the project is that a movie or sequence whose
// out point equals its in point has the out point moved a millisecond on.
//
// Returns `kRenderOk`; `kRenderFailed` when a source cannot be read or memory is short; or else the first non-zero
// result of an engine, such as `kRenderFinished` or `kRenderCancelled`. Shows no message.
LUMOX_EXPORT int16_t GLOBALRENDERSHELL(int32_t time, void* outDib, Project* project, int16_t width, int16_t height,
                                       int16_t editTrack, const TimelineNode* editNode, const QRV_FILTERS* effectChain,
                                       const QRV_CALLBACK_PROCS* callbacks);

}  // namespace lumox
