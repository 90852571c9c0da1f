// Parametric cubic curves through four control points: evaluation, and stepping by forward differences.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace lumox {

enum class CurveType { Bezier = 0, CatmullRom = 1, BSpline = 2 };

using CurveMatrix = std::array<std::array<float, 4>, 4>;
using ControlPoints = std::array<Point, 4>;

struct CurvePoint {
    float x = 0;
    float y = 0;
};

// The matrix that turns control points into the coefficients of t³, t², t and 1.
void SetBasis(CurveType type, CurveMatrix& basis);

CurvePoint PointAt(float t, const ControlPoints& points, CurveType type);

// Walks a curve from t = 0 to t = 1 in equal steps, at three additions a coordinate each.
class CCurveStepper {
public:
    CCurveStepper(CurveType type, const ControlPoints& points, int steps);

    // Truncated toward zero.
    Point Pixel() const;
    void Step();

private:
    std::array<CurvePoint, 4> m_differences;  // the point itself, then its first, second and third differences
};

}  // namespace lumox
