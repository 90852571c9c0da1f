// What the player's dialog draws for itself, around its picture and under its position bar.
#pragma once

#include <cstdint>

#include "platform/ui/dc.h"
#include "player/clips/clip.h"

namespace lumox::player {

// A raised edge at a distance from `area` and, if `sunken`, a sunken one on its border.
void DrawPictureEdge(CDC& dc, const Rect& area, bool sunken);
// Two red marks with a yellow line between them. A mark beyond the clip's `length` stays at the end of the bar.
void DrawMarkStrip(CDC& dc, const Rect& bar, Marks marks, int32_t length);

}  // namespace lumox::player
