// The other picture of a sound: the loudest value within each column of pixels. The player itself does not show it.
#pragma once

#include "platform/base/file.h"
#include "platform/ui/dc.h"

namespace lumox::player {

// Frames `area` and draws in it, in red, a PCM wave file of 8 or 16 bits whose values follow a plain 44-byte header.
void DrawPeakEnvelope(CDC& dc, const Rect& area, const InputFile& file, int bitsPerSample);

}  // namespace lumox::player
