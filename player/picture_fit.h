// Where a picture goes in the room that it is given.
#pragma once

#include "platform/base/geometry.h"

namespace lumox::player {

bool FitsInto(Size picture, Size room);
Rect Centered(Size picture, const Rect& area);
// As large as it can be in the middle of `area`, in its own proportions. `picture` is not empty.
Rect FitPicture(Size picture, const Rect& area);

}  // namespace lumox::player
