// Builds an uncompressed AVI file with sound.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/base/dib.h"

namespace lumox::host {

struct AviContents {
    Size size;
    int frameCount = 0;
    int framesPerSecond = 0;
    std::function<void(int frame, DibView picture)> paintFrame;  // into a 24-bit picture of `size`
    int samplesPerSecond = 0;
    std::span<const int16_t> sound;  // one channel, shared out evenly among the frames
};

std::vector<uint8_t> EncodeAvi(const AviContents& contents);

}  // namespace lumox::host
