// Takes the place of a clip that could not be opened: no control works, and the host's marks stay as they are.
#pragma once

#include "player/clips/clip.h"

namespace lumox::player {

class NoClip final : public Clip {
public:
    using Clip::Clip;

    std::vector<int> UsedControls() const override { return {}; }
    int32_t Length() const override { return 0; }
};

}  // namespace lumox::player
