// The pictures of the title's motion styles. Each is a button: its name and "U" when raised, and "D" when pressed.
#pragma once

#include "platform/base/geometry.h"

namespace lumox::fx {

inline constexpr Size kTitleStylePictureSize{48, 42};

}  // namespace lumox::fx
