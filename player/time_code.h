// The time code in which the player shows every time.
#pragma once

#include <cstdint>
#include <string>

namespace lumox::player {

// "hh:mm:ss:ff", to the nearest frame. Without a rate the frames read 00.
std::string ClipTimeCode(int32_t milliseconds, float framesPerSecond);

}  // namespace lumox::player
