/*
 * Evaluates cubic curves by turning four control points into polynomial coefficients with a basis
 * matrix. `PointAt` puts one t into that polynomial, while `CCurveStepper` multiplies the same
 * coefficients by a difference matrix once and from then on just adds. x and y go through the same
 * sums independently.
 */
#include "effects/keyframes/cubic_curve.h"

#include <algorithm>
#include <cstddef>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

using CurveVector = std::array<CurvePoint, 4>;

constexpr CurveMatrix Scaled(CurveMatrix matrix, float factor) {
    for (auto& row : matrix) {
        for (float& element : row) element *= factor;
    }
    return matrix;
}

constexpr CurveMatrix kBezier = {{{-1, 3, -3, 1}, {3, -6, 3, 0}, {-3, 3, 0, 0}, {1, 0, 0, 0}}};
// At t = 0 this yields the second point and at t = 1 the third, so segments that shift by one
// point join up.
constexpr CurveMatrix kCatmullRom = Scaled({{{-1, 3, -3, 1}, {2, -5, 4, -1}, {-1, 0, 1, 0}, {0, 2, 0, 0}}}, 0.5F);
// At t = 0 the weights are 1/6, 4/6 and 1/6, so the curve passes near its points, not through
// them.
constexpr CurveMatrix kBSpline = Scaled({{{-1, 3, -3, 1}, {3, -6, 3, 0}, {-3, 0, 3, 0}, {1, 4, 1, 0}}}, 1.0F / 6);

CurveVector Multiply(const CurveMatrix& matrix, const CurveVector& vector) {
    CurveVector product;
    for (size_t row = 0; row < 4; ++row) {
        double x = 0;
        double y = 0;
        for (size_t column = 0; column < 4; ++column) {
            x += double{matrix[row][column]} * vector[column].x;
            y += double{matrix[row][column]} * vector[column].y;
        }
        product[row] = {static_cast<float>(x), static_cast<float>(y)};
    }
    return product;
}

CurveVector Coefficients(CurveType type, const ControlPoints& points) {
    CurveMatrix basis{};
    SetBasis(type, basis);
    CurveVector geometry;
    std::ranges::transform(points, geometry.begin(), [](Point point) {
        return CurvePoint{static_cast<float>(point.x), static_cast<float>(point.y)};
    });
    return Multiply(basis, geometry);
}

CurveMatrix DifferenceMatrix(float h) {
    const float h2 = h * h;
    const float h3 = h2 * h;
    return {{{0, 0, 0, 1}, {h3, h2, h, 0}, {6 * h3, 2 * h2, 0, 0}, {6 * h3, 0, 0, 0}}};
}

}  // namespace

void SetBasis(CurveType type, CurveMatrix& basis) {
    switch (type) {
        case CurveType::Bezier: basis = kBezier; break;
        case CurveType::CatmullRom: basis = kCatmullRom; break;
        case CurveType::BSpline: basis = kBSpline; break;
    }
}

CurvePoint PointAt(float t, const ControlPoints& points, CurveType type) {
    const CurveVector c = Coefficients(type, points);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {c[0].x * t3 + c[1].x * t2 + c[2].x * t + c[3].x, c[0].y * t3 + c[1].y * t2 + c[2].y * t + c[3].y};
}

// A step count below 1 is taken as 1, which keeps the division defined.
CCurveStepper::CCurveStepper(CurveType type, const ControlPoints& points, int steps)
    : m_differences(
          Multiply(DifferenceMatrix(1.0F / static_cast<float>(std::max(steps, 1))), Coefficients(type, points))) {}

Point CCurveStepper::Pixel() const {
    return {Saturate<int16_t>(m_differences[0].x), Saturate<int16_t>(m_differences[0].y)};
}

// Lower orders go first, because each must add the next one's value from before this step. From 0,
// 0.125, 0.75, 0.75 the point moves to 0.125 and then to 1.
void CCurveStepper::Step() {
    for (size_t order = 0; order < 3; ++order) {
        m_differences[order].x += m_differences[order + 1].x;
        m_differences[order].y += m_differences[order + 1].y;
    }
}

}  // namespace lumox
