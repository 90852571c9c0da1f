/*
 * Edits and converts 24-bit pixels in place or into a second DIB. SpreadColour repeats
 * SpreadColourPass, which first gathers the pixels to change and then changes them, so that each
 * pass sees the picture as the previous one left it.
 */
#include "animation/bitmaps/dib_pixels.h"

#include <vector>

#include "imaging/dib_buffer.h"

namespace lumox::anim {
namespace {

bool NeighboursReach(DibView image, Point at, Rgb3 thresholds) {
    for (const auto channel : {&Rgb3::blue, &Rgb3::green, &Rgb3::red}) {
        // Starting at minus the centre cancels it out of the 3 by 3 sum. The pixel must not lie on
        // the border, or the sum would reach outside the image.
        int sum = -(PixelRow(image, at.y)[at.x].*channel);
        for (int y = at.y - 1; y <= at.y + 1; ++y)
            for (const Rgb3& pixel : PixelRow(image, y).subspan(at.x - 1, 3)) sum += pixel.*channel;
        if (sum >= thresholds.*channel) return true;
    }
    return false;
}

}  // namespace

void SpreadColourPass(DibView image, COLORREF thresholds, COLORREF keyColor, COLORREF markColor) {
    std::vector<Rgb3*> marked;
    for (int y = 1; y < image.Height() - 1; ++y) {
        for (int x = 1; x < image.Width() - 1; ++x) {
            Rgb3& pixel = PixelRow(image, y)[x];
            if (pixel == Rgb3FromColorref(keyColor) && NeighboursReach(image, {x, y}, Rgb3FromColorref(thresholds)))
                marked.push_back(&pixel);
        }
    }
    // Waiting until the scan is over keeps a new mark from triggering its neighbours in the same
    // pass. Otherwise colour would run on across the image instead of growing by one pixel.
    for (Rgb3* pixel : marked) *pixel = AddSaturatedRgb3(*pixel, Rgb3FromColorref(markColor));
}

void SpreadColour(DibView image, COLORREF markColor, int passes) {
    // Marks from one pass count in the next. A mark of RGB(5, 0, 0) spreads from one neighbour;
    // RGB(2, 0, 0) alone needs three, as 2 + 2 stays below 5.
    for (int pass = 0; pass < passes; ++pass) SpreadColourPass(image, RGB(5, 5, 5), kBlack, markColor);
}

void Convert24To555(DibView source, DibView destination) {
    for (int y = 0; y < source.Height(); ++y) {
        uint8_t* out = destination.Row(y);
        for (const Rgb3 pixel : PixelRow(source, y)) {
            // White gives 0x7C00 | 0x3E0 | 0x1F = 0x7FFF, stored as FF 7F; the top bit stays 0.
            const int word = (pixel.red & 0xF8) << 7 | (pixel.green & 0xF8) << 2 | pixel.blue >> 3;
            *out++ = static_cast<uint8_t>(word);
            *out++ = static_cast<uint8_t>(word >> 8);
        }
    }
}

}  // namespace lumox::anim
