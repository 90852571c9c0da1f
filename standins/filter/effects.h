// The effects that this engine draws. Each works in place, from the settings that hold at the time of the frame.
#pragma once

#include "platform/base/dib.h"
#include "rendershell/records/filter_records.h"

namespace lumox {

// False when the effect, or this style of it, is not one of them.
bool DrawEffect(EffectCode code, const KeyframeRecord& settings, DibView picture, DibView mask);

}  // namespace lumox
