// The transition engine, as the render shell calls it. This one dissolves, whatever the code; any libtrans.so with the
// same export can take its place.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/engine_records.h"
#include "rendershell/records/filter_records.h"

namespace lumox {

// Mixes `first` and `second` into `destination`, from all of the first at a `progress` of 0 to all of the second at
// 100. The frames are packed 24-bit DIBs of one size, and the caller's; `work` is scratch space. `percent` is how far
// the time is into the transition's `span` (milliseconds). `reserved` is 0, and `callbacks` may be null. Returns
// `kRenderOk`, the answer of a poll that stopped it, or `kRenderFailed`.
LUMOX_EXPORT int16_t TRANSSHELLX(int16_t reserved, EffectCode code, float progress, void* first, void* second,
                                 void* destination, void* work, QRV_FILTERS* transition, float percent, int32_t span,
                                 int16_t frameRate, QRV_MEM_DISK_PARA* scratch, const QRV_CALLBACK_PROCS* callbacks);

}  // namespace lumox
