// The bar that stands in the editing area while a quick play is built.
#pragma once

#include "platform/ui/dc.h"

namespace lumox::anim {

void DrawProgressFrame(CDC& dc);
void DrawProgress(CDC& dc, int percent, COLORREF color);

}  // namespace lumox::anim
