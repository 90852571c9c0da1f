// The filter engine, as the render shell calls it. This one draws only `kDrawnEffects`; any libfilter.so with the same
// export can take its place.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/engine_records.h"
#include "rendershell/records/filter_records.h"

namespace lumox {

// Of Transparency, only the uniform style. Any other effect leaves the picture as it is, and is named once on stderr.
inline constexpr std::array kDrawnEffects = {EffectCode::Flip, EffectCode::ToneAdjustment, EffectCode::Transparency};

// Puts `source`, with the effects of `chain` applied in order, into `destination`. `code` is that of the first effect,
// and `percent` is how far the time is into the clip's `span` (milliseconds).
//
// The frames are packed 24-bit DIBs of one size, and the caller's. `background` holds the tracks below. `work` is
// scratch space. An effect that lets the background through lowers `mask`, which for such a chain starts at
// `kMaskOpaque`. `reserved` is 0, and `callbacks` may be null.
//
// Returns `kRenderOk`, the answer of a poll that stopped it, or `kRenderFailed`.
LUMOX_EXPORT int16_t FILTERSHELLX(int16_t reserved, EffectCode code, float percent, void* source, void* destination,
                                  void* work, void* mask, void* background, QRV_FILTERS* chain, float frameRate,
                                  int32_t span, QRV_MEM_DISK_PARA* scratch, const QRV_CALLBACK_PROCS* callbacks);

}  // namespace lumox
