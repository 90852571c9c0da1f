// A colour as a video signal carries it (ITU-R BT.601): luma from 0 to 1, and chroma as a point around the origin.
#pragma once

#include <complex>

#include "imaging/pixel_math.h"

namespace lumox::filter2 {

struct VideoColor {
    static constexpr float kRedShare = 0.299F;
    static constexpr float kGreenShare = 0.587F;
    static constexpr float kBlueShare = 0.114F;
    // These bring both colour differences into -0.5..0.5.
    static constexpr float kBlueSpan = 2 * (1 - kBlueShare);
    static constexpr float kRedSpan = 2 * (1 - kRedShare);

    float luma = 0;
    std::complex<float> chroma;  // Cb, Cr: its angle is the hue, its length the saturation

    static VideoColor Of(Rgb3 pixel) {
        const float red = static_cast<float>(pixel.red) / 255;
        const float green = static_cast<float>(pixel.green) / 255;
        const float blue = static_cast<float>(pixel.blue) / 255;
        const float y = kRedShare * red + kGreenShare * green + kBlueShare * blue;
        return {y, {(blue - y) / kBlueSpan, (red - y) / kRedSpan}};
    }

    Rgb3 ToPixel() const {
        const float blue = luma + chroma.real() * kBlueSpan;
        const float red = luma + chroma.imag() * kRedSpan;
        const float green = (luma - kRedShare * red - kBlueShare * blue) / kGreenShare;
        const auto level = [](float share) { return Saturate<uint8_t>(share * 255 + 0.5F); };
        return {level(blue), level(green), level(red)};
    }
};

}  // namespace lumox::filter2
