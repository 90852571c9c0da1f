// Small routines that the effect dialogs share: time codes, frames, pixels, histograms and colours.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/dib.h"
#include "platform/ui/dc.h"
#include "rendershell/records/filter_records.h"

namespace lumox::fx {

// "hh:mm:ss:ff", to the nearest frame. Without a frame rate the frames are 0.
std::string FormatTimeCode(int32_t milliseconds, int frameRate);

enum class Bevel { Raised, Sunken };

// Its right and bottom lines lie on `rect.right` and `rect.bottom`, just outside the rectangle.
void DrawBevelFrame(CDC& dc, const Rect& rect, Bevel bevel);
// Stretches `frame` over `picture`, which lies sunken in the raised `area`. For null, only the borders show.
void DrawFramedDib(CDC& dc, const Rect& area, const Rect& picture, HGLOBAL frame);

inline DibView LockDib(HGLOBAL frame) {
    return DibView(GlobalLock(frame));
}

// `point` lies inside the frame, and counts its rows from the bottom.
COLORREF GetDibPixel(HGLOBAL frame, Point point);

struct Histogram {
    std::array<int32_t, 256> counts{};
    int32_t max = 0;
};

struct FrameHistograms {
    Histogram red;
    Histogram green;
    Histogram blue;
    Histogram all;  // the sum of the three
};

// Of a 24-bit frame.
FrameHistograms DibHistograms(HGLOBAL frame);

// At least 0.
int32_t MaxOfLongs(std::span<const int32_t> values);

inline void CopyTable256(Table256& destination, const Table256& source) {
    destination = source;
}

// The grey that a colour nearly is; any other colour as it is.
COLORREF SnapToGrey(COLORREF color);

struct Hsv {
    static constexpr int kNoHue = -1;

    int hue = kNoHue;    // 0..359 degrees
    int saturation = 0;  // percent
    int value = 0;       // the largest channel, 0..255

    friend bool operator==(const Hsv&, const Hsv&) = default;
};

Hsv RgbToHsv(COLORREF color);
// A hue beyond 359 counts as 359.
COLORREF HsvToRgb(const Hsv& color);

}  // namespace lumox::fx
