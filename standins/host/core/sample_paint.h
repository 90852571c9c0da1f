// The colours and the noise with which the sample clip is painted.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumox::host {

// Each channel runs from 0 to 255, and may overshoot until it is stored.
struct Paint {
    float red = 0;
    float green = 0;
    float blue = 0;

    friend Paint operator+(Paint a, Paint b) { return {a.red + b.red, a.green + b.green, a.blue + b.blue}; }
    friend Paint operator*(Paint a, float gain) { return {a.red * gain, a.green * gain, a.blue * gain}; }
};

// A paint and how much of what lies behind it is hidden, 0 to 1.
struct Glaze {
    Paint paint;
    float cover = 0;
};

template <class Value>
Value Mix(Value from, Value to, float amount) {
    return from * (1 - amount) + to * amount;
}

// Rises smoothly from 0 at `low` to 1 at `high`, which may be the smaller.
inline float Ramp(float low, float high, float value) {
    const float t = std::clamp((value - low) / (high - low), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

// A fixed random number, 0 to 1, for each pair of integers.
inline float Scatter(int x, int y) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1U + static_cast<uint32_t>(y) * 0x85EBCA77U;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 12) * 0x297A2D39U;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

// Smooth noise, 0 to 1, with features about one unit wide.
inline float Noise(float x, float y) {
    const float left = std::floor(x);
    const float top = std::floor(y);
    const int column = static_cast<int>(left);
    const int row = static_cast<int>(top);
    const float across = Ramp(0, 1, x - left);
    return Mix(Mix(Scatter(column, row), Scatter(column + 1, row), across),
               Mix(Scatter(column, row + 1), Scatter(column + 1, row + 1), across), Ramp(0, 1, y - top));
}

// Noise with ever finer detail on top, 0 to 1.
inline float Fractal(float x, float y, int octaves) {
    float sum = 0;
    float total = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Noise(x, y);
        total += weight;
        weight *= 0.55F;
        x = x * 2.03F + 17;
        y = y * 2.03F + 5;
    }
    return sum / total;
}

}  // namespace lumox::host
