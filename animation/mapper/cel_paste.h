// Copies one 24-bit frame into another, whole or cut out by a key colour. y counts rows as they are stored.
#pragma once

#include "platform/base/dib.h"

namespace lumox::anim {

// Copies all of `source` that falls inside `destination`, with its first pixel at `origin`.
void CopyFrameAt(DibView source, DibView destination, Point origin);

// Pastes `cel` with its middle pixel on `center`. Pixels whose three channels are all within `tolerance` of `keyColor`
// are left out.
void PasteCelWithKeyColor(DibView cel, DibView frame, Point center, COLORREF keyColor, int tolerance);

}  // namespace lumox::anim
