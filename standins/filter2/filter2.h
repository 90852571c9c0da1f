// The engine behind the vector scope dialog: it adjusts a picture, and draws its vectorscope and waveform.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/engine_records.h"
#include "rendershell/records/filter_records.h"

namespace lumox {

// All pictures are the caller's packed 24-bit DIBs, and are filled in place.
//
// `EffectCode::ScopeAdjustment` writes the adjusted `source` into `destination`, which has the same size.
// `EffectCode::ScopeDisplay` draws the vectorscope of `source` into `destination` and its waveform into
// `secondDestination`, each at its own size.
//
// The settings are in the first keyframe of `job`, whether or not that is enabled:
//     param0, param1          black and white balance, 0 to 100; neutral at 0 and 100
//     param2                  hue, -180 to 180 degrees
//     param3 to param5        saturation, brightness and contrast, -100 to 100
//     colorTables->word0      sharpness, 0 to 100, by which the caller has chosen the size of `source`
//     colorTables->word1      intensity of the traces, 0 to 100
//
// The unnamed arguments are 0 or null. Returns `kRenderOk`, or `kRenderFailed` for another code, a missing picture or
// keyframe, or when memory is short.
LUMOX_EXPORT int16_t QRV_FILTER9(int16_t, EffectCode code, float, void* source, void*, void* destination, void*,
                                 void* secondDestination, void*, const QRV_FILTERS* job, void*);

}  // namespace lumox
