// The identity under which the animation module's resources are registered.
#pragma once

#include "platform/base/module.h"

namespace lumox::anim {

inline constexpr Module kModule{"pathanim"};

}  // namespace lumox::anim
