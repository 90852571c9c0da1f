// Tells the kinds of clip apart, and opens each with its class.
#pragma once

#include <cstdint>
#include <memory>

#include "player/clips/clip.h"

namespace lumox::player {

enum class ClipKind : int16_t { MciVideo = 0, Wave = 1, Midi = 2, Still = 3, Flic = 4, Sequence = 5 };

// By the file name's extension, in any case.
ClipKind ClipKindOf(const ClipSource& source);

// A clip that needs a window makes it in `dialog`. Throws UnreadableClip.
std::unique_ptr<Clip> MakeClip(ClipKind kind, const ClipSource& source, CWnd& dialog);

}  // namespace lumox::player
