/*
 * Computes the weight of a source pixel from its distance to the point being resampled, and pairs
 * each weight function with the distance at which it ends. Callers get both from KernelOf, so a
 * change to where a curve ends has to be made there as well.
 */
#include "imaging/zoom_filter.h"

#include <cmath>

namespace lumox {
namespace {

// One step below the float nearest to pi. The fixed-point weights, and so the pictures, depend on it.
constexpr float kPi = 3.1415925F;
constexpr float kThird = 0.33333334F;

}  // namespace

// None leaves the switch together with Hermite and gets its kernel, so there is a weight function
// for every kind.
ZoomKernel KernelOf(ZoomFilter kind) {
    switch (kind) {
        case ZoomFilter::Box: return {FilterBox, 0.5F};
        case ZoomFilter::Triangle: return {FilterTriangle, 1};
        case ZoomFilter::Bell: return {FilterBell, 1.5F};
        case ZoomFilter::BSpline: return {FilterBSpline, 2};
        case ZoomFilter::Lanczos3: return {FilterLanczos3, 3};
        case ZoomFilter::Mitchell: return {FilterMitchell, 2};
        case ZoomFilter::None:
        case ZoomFilter::Hermite: break;
    }
    return {FilterHermite, 1};
}

float FilterHermite(float t) {
    const double a = std::abs(t);
    return a < 1 ? static_cast<float>((2 * a - 3) * a * a + 1) : 0;
}

float FilterBox(float t) {
    // The interval is half open: of two pixels at distances -0.5 and 0.5 just the second counts,
    // so a tie is not weighted twice.
    return t > -0.5F && t <= 0.5F ? 1 : 0;
}

float FilterTriangle(float t) {
    const float a = std::abs(t);
    return a < 1 ? 1 - a : 0;
}

float FilterBell(float t) {
    const double a = std::abs(t);
    // Both pieces give 0.5 at a = 0.5, so the curve has no jump. At distances -1, 0 and 1 the
    // weights are 0.125, 0.75 and 0.125, which add up to 1.
    if (a < 0.5) return static_cast<float>(0.75 - a * a);
    return a < 1.5 ? static_cast<float>(0.5 * (a - 1.5) * (a - 1.5)) : 0;
}

float FilterBSpline(float t) {
    const double a = std::abs(t);
    if (a < 1) return static_cast<float>(0.5 * a * a * a - a * a + 2.0 / 3);
    return a < 2 ? static_cast<float>((2 - a) * (2 - a) * (2 - a) / 6) : 0;
}

float Sinc(float x) {
    const double angle = x * kPi;
    // At the centre the quotient would be 0 / 0; its limit there is 1.
    return angle == 0 ? 1 : static_cast<float>(std::sin(angle) / angle);
}

float FilterLanczos3(float t) {
    const float a = std::abs(t);
    return a < 3 ? Sinc(a) * Sinc(a * kThird) : 0;
}

float FilterMitchell(float t) {
    constexpr double b = kThird;
    constexpr double c = kThird;
    const double a = std::abs(t);
    const auto cubic = [a](double k3, double k2, double k1, double k0) {
        return static_cast<float>((k3 * a * a * a + k2 * a * a + k1 * a + k0) / 6);
    };
    // After the division by 6 the weight is about 8/9 at distance 0 and 1/18 at distance 1, so a
    // pixel and its two neighbours add up to 1.
    if (a < 1) return cubic(12 - 9 * b - 6 * c, -18 + 12 * b + 6 * c, 0, 6 - 2 * b);
    return a < 2 ? cubic(-b - 6 * c, 6 * b + 30 * c, -12 * b - 48 * c, 8 * b + 24 * c) : 0;
}

}  // namespace lumox
