#include "effects/framework/effect_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "imaging/dib_buffer.h"
#include "platform/base/text.h"

namespace lumox::fx {

std::string FormatTimeCode(int32_t milliseconds, int frameRate) {
    int seconds = milliseconds / 1000;
    // Divided by a frame's length in floating point, which is not exact: an exact half frame may round down.
    int frames = frameRate > 0 ? static_cast<int>(std::trunc(milliseconds % 1000 / (1000.0 / frameRate) + 0.5)) : 0;
    if (frameRate > 0 && frames == frameRate) {
        frames = 0;
        ++seconds;
    }
    return Format("%.2d:%.2d:%.2d:%.2d", seconds / 3600, seconds / 60 % 60, seconds % 60, frames);
}

void DrawBevelFrame(CDC& dc, const Rect& rect, Bevel bevel) {
    const CDC::SavedState saved(dc);
    const bool sunken = bevel == Bevel::Sunken;
    dc.SetPen({sunken ? kGrey : kWhite});
    dc.Polyline({{rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}});
    dc.SetPen({sunken ? kWhite : kGrey});
    dc.Polyline({{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}});
}

void DrawFramedDib(CDC& dc, const Rect& area, const Rect& picture, HGLOBAL frame) {
    DrawBevelFrame(dc, {area.left, area.top, area.right - 1, area.bottom - 1}, Bevel::Raised);
    if (frame) {
        dc.DrawDib(picture, LockDib(frame));
    } else {
        dc.FillRect(picture, kLightGrey);
    }
    DrawBevelFrame(dc, picture, Bevel::Sunken);
}

COLORREF GetDibPixel(HGLOBAL frame, Point point) {
    return LockDib(frame).Pixel(point.x, point.y);
}

FrameHistograms DibHistograms(HGLOBAL frame) {
    const DibView dib = LockDib(frame);
    FrameHistograms result;
    for (int y = 0; y < dib.Height(); ++y) {
        for (const Rgb3 pixel : PixelRow(dib, y)) {
            ++result.red.counts[pixel.red];
            ++result.green.counts[pixel.green];
            ++result.blue.counts[pixel.blue];
        }
    }
    for (size_t level = 0; level < result.all.counts.size(); ++level) {
        result.all.counts[level] = result.red.counts[level] + result.green.counts[level] + result.blue.counts[level];
    }
    for (Histogram* histogram : {&result.red, &result.green, &result.blue, &result.all}) {
        histogram->max = MaxOfLongs(histogram->counts);
    }
    return result;
}

int32_t MaxOfLongs(std::span<const int32_t> values) {
    return values.empty() ? 0 : std::max(0, std::ranges::max(values));
}

COLORREF SnapToGrey(COLORREF color) {
    constexpr int kTolerance = 10;
    const std::array<int, 3> channels = {GetRValue(color), GetGValue(color), GetBValue(color)};
    const int mean = (channels[0] + channels[1] + channels[2]) / 3;
    const bool nearlyGrey =
        std::ranges::all_of(channels, [&](int level) { return std::abs(mean - level) < kTolerance; });
    return nearlyGrey ? RGB(mean, mean, mean) : color;
}

Hsv RgbToHsv(COLORREF color) {
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    const int largest = std::max({red, green, blue});
    const int spread = largest - std::min({red, green, blue});
    const int saturation = largest == 0 ? 0 : spread * 100 / largest;
    if (saturation == 0) return {Hsv::kNoHue, 0, largest};

    const int hue = red == largest     ? (green - blue) * 60 / spread
                    : green == largest ? (blue - red) * 60 / spread + 120
                                       : (red - green) * 60 / spread + 240;
    return {hue < 0 ? hue + 360 : hue, saturation, largest};
}

COLORREF HsvToRgb(const Hsv& color) {
    const int s = color.saturation;
    const int v = color.value;
    if (color.hue < 0 || s == 0) return RGB(v, v, v);

    const int hue = std::min(color.hue, 359);
    const int intoSector = hue % 60;
    const int lowest = v * (100 - s) / 100;
    const int falling = v * (100 - s * intoSector / 60) / 100;
    const int rising = v * (100 + s * (intoSector - 60) / 60) / 100;
    switch (hue / 60) {
        case 0: return RGB(v, rising, lowest);
        case 1: return RGB(falling, v, lowest);
        case 2: return RGB(lowest, v, rising);
        case 3: return RGB(lowest, falling, v);
        case 4: return RGB(rising, lowest, v);
        default: return RGB(v, lowest, falling);
    }
}

}  // namespace lumox::fx
