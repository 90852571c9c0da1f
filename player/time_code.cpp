#include "player/time_code.h"

#include <algorithm>

#include "platform/base/numeric.h"
#include "platform/base/text.h"

namespace lumox::player {
namespace {

// A movie's rate is worked out from its length in whole milliseconds, so 30 may arrive as 30.03.
constexpr float kRateTolerance = 0.1F;

}  // namespace

std::string ClipTimeCode(int32_t milliseconds, float framesPerSecond) {
    const int32_t time = std::max(milliseconds, 0);
    int seconds = time / 1000;
    const long double fraction = time * static_cast<long double>(0.001F) - seconds;
    int frames = Saturate<int>(fraction * std::max(framesPerSecond, 0.0F) + 0.5L);
    if (frames > 0 && static_cast<float>(frames) >= framesPerSecond - kRateTolerance) {
        frames = 0;
        ++seconds;
    }
    return Format("%02d:%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60, frames);
}

}  // namespace lumox::player
