/*
 * Combines key transforms field by field, with one operation for translation, rotation and key
 * time and another for scale, which works by products and ratios. Combine holds that split, and
 * the functions built on it differ in the two operations they hand over. Matrices are not
 * combined: BuildMatrix works one out anew from rotation and scale.
 */
#include "motionpath/model/transform.h"

#include <cmath>
#include <functional>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

template <class Operation>
Vector3 EachAxis(const Vector3& a, const Vector3& b, Operation operation) {
    return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z)};
}

// Scales combine in one way, and everything else in another.
template <class Linear, class Scale>
CTransformRecord Combine(const CTransformRecord& a, const CTransformRecord& b, Linear linear, Scale scale) {
    return {.translation = EachAxis(a.translation, b.translation, linear),
            .scale = EachAxis(a.scale, b.scale, scale),
            .rotation = EachAxis(a.rotation, b.rotation, linear),
            .keyTime = linear(a.keyTime, b.keyTime)};
}

}  // namespace

bool ScalesValid(const CTransformRecord& transform) {
    return !IsNearZero(transform.scale.x) && !IsNearZero(transform.scale.y) && !IsNearZero(transform.scale.z);
}

bool Compose(CTransformRecord& transform, const CTransformRecord& other) {
    // The sum has an empty matrix, so the old one is carried over, and it does not follow the new
    // values until BuildMatrix runs. The transform is changed even when the result is false.
    CTransformRecord sum = AddTransforms(transform, other);
    sum.matrix = transform.matrix;
    transform = sum;
    return ScalesValid(transform);
}

// For row vectors this scales first, then turns about z, x and y in that order. The translation is
// not included.
void BuildMatrix(CTransformRecord& transform) {
    const auto [rx, ry, rz] = transform.rotation;
    const auto [sx, sy, sz] = transform.scale;
    const float c1 = std::cos(rx), s1 = std::sin(rx);
    const float c2 = std::cos(ry), s2 = std::sin(ry);
    const float c3 = std::cos(rz), s3 = std::sin(rz);
    transform.matrix = {{
        {(s3 * s2 * s1 + c3 * c2) * sx, s3 * c1 * sx, (c2 * s1 * s3 - s2 * c3) * sx},
        {(c3 * s2 * s1 - c2 * s3) * sy, c1 * c3 * sy, (c2 * s1 * c3 + s2 * s3) * sy},
        {c1 * s2 * sz, -s1 * sz, c1 * c2 * sz},
    }};
}

CTransformRecord AddTransforms(const CTransformRecord& a, const CTransformRecord& b) {
    return Combine(a, b, std::plus(), std::multiplies());
}

CTransformRecord DeltaTransform(const CTransformRecord& a, const CTransformRecord& b) {
    // One scale of b near zero sets all three resulting scales to 1, not just that of its own
    // axis.
    return Combine(a, b, std::minus(), [valid = ScalesValid(b)](float x, float y) { return valid ? x / y : 1; });
}

std::optional<CTransformRecord> StepTransform(const CTransformRecord& a, const CTransformRecord& b, int32_t frameA,
                                              int32_t frameB) {
    if (frameA == frameB) return std::nullopt;
    // The 64-bit difference cannot overflow. From frame 0 to 3, a translation from 0 to 30 steps
    // by 10, and a scale from 1 to 8 steps by a factor of 2, the cube root.
    const float share = 1 / static_cast<float>(int64_t{frameB} - frameA);
    return Combine(
        a, b, [share](float from, float to) { return (to - from) * share; },
        [share, valid = ScalesValid(a)](float from, float to) { return valid ? std::pow(to / from, share) : 1; });
}

CTransformRecord MidpointTransform(const CTransformRecord& a, const CTransformRecord& b) {
    return Combine(
        a, b, [](float x, float y) { return static_cast<float>((double{x} + y) * 0.5); },
        [valid = ScalesValid(b)](float x, float y) {
            return valid ? static_cast<float>(std::sqrt(std::abs(double{x} * y))) : 1;
        });
}

Rotation SplitRotation(float radians) {
    constexpr double kDegreesPerRadian = 57.295780490442965;
    return SplitRotationTotal(Saturate<int32_t>(std::round(radians * kDegreesPerRadian)));
}

// Division drops toward zero, so a negative remainder borrows a turn: -90 gives -1 turn and 270
// degrees. From 3960 on, the split stays at 10 turns and 360 degrees, while the total is kept as
// it came.
Rotation SplitRotationTotal(int32_t totalDegrees) {
    constexpr int kMaxTurns = 10;
    const int turns = totalDegrees / 360;
    const int degrees = totalDegrees % 360;
    if (turns > kMaxTurns) return {totalDegrees, kMaxTurns, 360};
    if (degrees < 0) return {totalDegrees, turns - 1, degrees + 360};
    return {totalDegrees, turns, degrees};
}

}  // namespace lumox
