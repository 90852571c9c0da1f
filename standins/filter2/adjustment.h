// The controls of a video processing amplifier, applied to a picture.
#pragma once

#include "platform/base/dib.h"

namespace lumox::filter2 {

// The values given here change nothing.
struct Adjustment {
    int blackBalance = 0;    // the level, in percent, that becomes black
    int whiteBalance = 100;  // and the one that becomes white
    int hue = 0;             // degrees, anticlockwise on the vectorscope
    int saturation = 0;      // -100 is grey, 100 twice as strong
    int brightness = 0;      // percent of white
    int contrast = 0;        // -100 is flat, 100 twice as steep
};

// Both pictures are 24-bit and of one size.
void AdjustPicture(DibView destination, DibView source, const Adjustment& adjustment);

}  // namespace lumox::filter2
