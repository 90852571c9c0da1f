// clipdeck: the clip player and trimmer.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/module.h"

namespace lumox {

struct SequenceInfo;

// Runs the player, modally, on the clip at `path`: an AVI, wave, MIDI or FLIC file by its extension, and otherwise a
// still picture or, when `sequence` leads to a description, the first image of that sequence.
//
// `markIn` and `markOut` are Time-In and Time-Out in milliseconds from the clip's start; both 0 stands for the whole
// clip. They are written only on OK, and never for a clip that cannot be read. `framesPerSecond` is for the time codes
// of clips that bring no rate of their own. `area` is not used. Everything stays the caller's.
LUMOX_EXPORT void INITCLIPDECK(const char* path, int32_t* markIn, int32_t* markOut, Rect area, int16_t framesPerSecond,
                               const SequenceInfo* const* sequence);

}  // namespace lumox
