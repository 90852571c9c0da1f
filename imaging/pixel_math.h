// The 24-bit pixel, arithmetic on it, and the rounding rules that stored values and pictures depend on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/base/color.h"
#include "platform/base/numeric.h"

namespace lumox {

// To the nearest integer, halves away from zero. Like FloorToInt, it stays within 16 bits.
constexpr int RoundToInt(float f) {
    return Saturate<int16_t>(f > 0 ? double{f} + 0.5 : double{f} - 0.5);
}
constexpr int FloorToInt(float f) {
    const int whole = Saturate<int16_t>(f);
    return f < static_cast<float>(whole) && whole > INT16_MIN ? whole - 1 : whole;
}
// To the nearest integer, halves upward: -1.5 gives -1.
constexpr int RoundHalfUp(float f) {
    const int below = FloorToInt(f);
    return double{f} - below >= 0.5 && below < INT16_MAX ? below + 1 : below;
}

constexpr int MinInt(int a, int b) {
    return std::min(a, b);
}
constexpr int MaxInt(int a, int b) {
    return std::max(a, b);
}
constexpr float MinFloat(float a, float b) {
    return a >= b ? b : a;
}
// Unlike std::clamp, it allows `high` to lie below `low`.
constexpr int ClampInt(int value, int low, int high) {
    return value <= low ? low : std::min(value, high);
}
constexpr int32_t SquareInt(int16_t a) {
    return a * a;
}
constexpr float SquareFloat(float f) {
    return f * f;
}
// Where cell `a` begins when `b` cells are spread over `c`: a × c / b, truncated; 0 when `b` is 0.
constexpr int MulDivInt(int a, int b, int c) {
    return b == 0 ? 0 : Saturate<int>(int64_t{c} * a / b);
}
// Where that cell ends.
constexpr int MapLastIndex(int a, int b, int c) {
    return MulDivInt(a + 1, b, c) - 1;
}
constexpr void SwapShorts(int16_t& a, int16_t& b) {
    std::swap(a, b);
}
constexpr void SwapLongs(int32_t& a, int32_t& b) {
    std::swap(a, b);
}

// A pixel as the rows of a 24-bit DIB hold it.
struct Rgb3 {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;

    friend constexpr bool operator==(Rgb3, Rgb3) = default;
};
static_assert(sizeof(Rgb3) == 3);

constexpr Rgb3 Rgb3FromColorref(COLORREF color) {
    return {GetBValue(color), GetGValue(color), GetRValue(color)};
}
constexpr COLORREF ColorrefFromRgb3(Rgb3 pixel) {
    return RGB(pixel.red, pixel.green, pixel.blue);
}
constexpr void CopyRgb3(Rgb3& destination, Rgb3 source) {
    destination = source;
}
constexpr bool Rgb3Equal(Rgb3 a, Rgb3 b) {
    return a == b;
}

// `function` of each channel of the pixels in turn, truncated and limited to 0..255.
template <class Function, class... Pixels>
constexpr Rgb3 PerChannel(Function function, Pixels... pixels) {
    return {Saturate<uint8_t>(function(pixels.blue...)), Saturate<uint8_t>(function(pixels.green...)),
            Saturate<uint8_t>(function(pixels.red...))};
}

constexpr uint8_t Luma(Rgb3 pixel) {
    return static_cast<uint8_t>((29 * pixel.blue + 150 * pixel.green + 77 * pixel.red) / 256);
}
constexpr Rgb3 BlendRgb3(Rgb3 a, Rgb3 b, float shareOfA) {
    return PerChannel([share = double{shareOfA}](int x, int y) { return x * share + y * (1 - share); }, a, b);
}
constexpr Rgb3 AddSaturatedRgb3(Rgb3 a, Rgb3 b) {
    return PerChannel([](int x, int y) { return x + y; }, a, b);
}
constexpr Rgb3 ScaleClampRgb3(Rgb3 pixel, float factor) {
    return PerChannel([factor](int x) { return x * double{factor}; }, pixel);
}
// Black has no hue to keep, and stays black.
constexpr void ScalePixelToLuma(Rgb3& pixel, int target) {
    if (const int luma = Luma(pixel))
        pixel = ScaleClampRgb3(pixel, static_cast<float>(target) / static_cast<float>(luma));
}
constexpr void AddClampRgb3(Rgb3& pixel, int delta) {
    pixel = PerChannel([delta](int x) { return int64_t{x} + delta; }, pixel);
}

}  // namespace lumox
