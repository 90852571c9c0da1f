// The reconstruction filters of the resampler. A kernel takes a distance in source pixels and gives a weight.
#pragma once

namespace lumox {

enum class ZoomFilter {
    None = 0,  // nearest pixel where there is that choice; to the resampler itself it means Hermite
    Hermite = 1,
    Box = 2,
    Triangle = 3,
    Bell = 4,
    BSpline = 5,
    Lanczos3 = 6,
    Mitchell = 7,
};

struct ZoomKernel {
    float (*weight)(float distance);
    float support;  // the distance from which on the weight is 0
};

ZoomKernel KernelOf(ZoomFilter kind);

float FilterHermite(float t);
float FilterBox(float t);
float FilterTriangle(float t);
float FilterBell(float t);
float FilterBSpline(float t);
float Sinc(float x);
float FilterLanczos3(float t);
float FilterMitchell(float t);

}  // namespace lumox
