// Arithmetic on the key transforms of a path.
#pragma once

#include <cstdint>
#include <optional>

#include "rendershell/records/path_records.h"

namespace lumox {

inline constexpr CTransformRecord kIdentityTransform{.scale = {1, 1, 1}};

constexpr bool IsNearZero(float value) {
    return value > -0.00001F && value < 0.00001F;
}
// False when a scale is near zero.
bool ScalesValid(const CTransformRecord& transform);

// Multiplies the scales and adds the rest, the matrix aside. Tells whether the resulting scales are valid.
bool Compose(CTransformRecord& transform, const CTransformRecord& other);
// Fills the matrix from the rotations and scales.
void BuildMatrix(CTransformRecord& transform);

// The results of these have an empty matrix. Where the scales of the divisor are not valid, their scales are 1.
CTransformRecord AddTransforms(const CTransformRecord& a, const CTransformRecord& b);
// What, composed with `b`, gives `a`.
CTransformRecord DeltaTransform(const CTransformRecord& a, const CTransformRecord& b);
// What, composed once a frame, leads from `a` to `b`. Nothing when the frames are the same.
std::optional<CTransformRecord> StepTransform(const CTransformRecord& a, const CTransformRecord& b, int32_t frameA,
                                              int32_t frameB);
// For a node halfway between two others: the geometric mean of the scales, and the plain mean of the rest.
CTransformRecord MidpointTransform(const CTransformRecord& a, const CTransformRecord& b);

// An angle as the user sees it.
struct Rotation {
    int32_t totalDegrees = 0;
    int turns = 0;    // at most 10
    int degrees = 0;  // 0 to 360, forward from the turns

    friend constexpr bool operator==(const Rotation&, const Rotation&) = default;
};

Rotation SplitRotation(float radians);
Rotation SplitRotationTotal(int32_t totalDegrees);

}  // namespace lumox
