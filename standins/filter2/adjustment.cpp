/*
 * Applies all six controls to a picture in one pass. The factors are worked out once, and each
 * pixel is then split into luma and chroma, adjusted and converted back.
 */
#include "standins/filter2/adjustment.h"

#include <algorithm>
#include <numbers>

#include "imaging/dib_buffer.h"
#include "standins/filter2/video_color.h"

namespace lumox::filter2 {
namespace {

float Share(int percent) {
    return static_cast<float>(percent) / 100;
}

}  // namespace

void AdjustPicture(DibView destination, DibView source, const Adjustment& adjustment) {
    // Balances that meet or cross leave a threshold at the black level.
    const float stretch = 1 / Share(std::max(adjustment.whiteBalance - adjustment.blackBalance, 1));
    const float black = Share(adjustment.blackBalance);
    const float contrast = 1 + Share(adjustment.contrast);
    const float middle = 0.5F + Share(adjustment.brightness);
    const float turn = static_cast<float>(adjustment.hue) * std::numbers::pi_v<float> / 180;
    // Multiplying by a complex number turns the hue by its angle and scales the saturation by its
    // length. Stretch and contrast are included so that colour grows in step with luma.
    const auto chromaGain = std::polar(1.0F, turn) * (stretch * contrast * (1 + Share(adjustment.saturation)));

    const auto adjust = [&](Rgb3 pixel) {
        const VideoColor color = VideoColor::Of(pixel);
        // With balances of 20 and 70 the stretch is 2, so a luma of 0.45 becomes 0.5.
        const float balanced = (color.luma - black) * stretch;
        // Contrast pivots on mid-grey, which brightness then moves.
        return VideoColor{(balanced - 0.5F) * contrast + middle, color.chroma * chromaGain}.ToPixel();
    };
    for (int y = 0; y < source.Height(); ++y)
        std::ranges::transform(PixelRow(source, y), PixelRow(destination, y).begin(), adjust);
}

}  // namespace lumox::filter2
