// The bar that stands in the editing area while a quick play is built.
#pragma once

#include <cstdint>

#include "platform/ui/dc.h"

namespace lumox::anim {

// The frame of an empty bar.
void DrawProgressFrame(CDC& dc);
void DrawProgress(CDC& dc, int percent, COLORREF color);

// How much of the time from `start` to `end` has passed at `current`, in whole percent.
int ProgressPercent(int32_t current, int32_t start, int32_t end);

}  // namespace lumox::anim
