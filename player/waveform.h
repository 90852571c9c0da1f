// The picture of a sound: one sample for each column of pixels.
#pragma once

#include <cstdint>

#include "platform/media/movie_file.h"
#include "platform/ui/dc.h"

namespace lumox::player {

// Draws `length` milliseconds from `start` on of the file's audio stream, which it must have: the first channel in red
// and a second one below it in green, on black, with dark grey where the stream has not begun or is over.
// Sound that is not PCM gives a message and stays black.
void DrawWaveform(CDC& dc, const Rect& area, MovieFile& file, int32_t start, int32_t length);

}  // namespace lumox::player
