/*
 * Turns pairs of neighbouring nodes into cubic curves and walks them for drawing, hit-testing and
 * finding the position at a time. A curve becomes polynomial coefficients, these become starting
 * differences, and BezierStepper then only adds. The nodes' vectors are relative to their
 * positions, so they are added on before any of this.
 */
#include "motionpath/model/bezier.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "motionpath/model/path.h"
#include "platform/base/numeric.h"

namespace lumox {
namespace {

// Multiplies the Bézier form out into powers of t. For 0, 0, 10, 10 it gives -20, 30, 0, 0, which
// at t = 0.5 is -2.5 + 7.5 = 5.
std::array<float, 4> AxisCoefficients(int p0, int p1, int p2, int p3) {
    return {static_cast<float>(-p0 + 3 * p1 - 3 * p2 + p3), static_cast<float>(3 * p0 - 6 * p1 + 3 * p2),
            static_cast<float>(-3 * p0 + 3 * p1), static_cast<float>(p0)};
}

// Gives the value at t = 0 and its first three differences for a step of 1 / steps. Coefficients
// -20, 30, 0, 0 in two steps give 0, 5, 0, -15, from which Step reaches 5 and then 10. With no
// steps the differences are zero and the walk stays at the start.
std::array<float, 4> ForwardDifferences(const std::array<float, 4>& coefficients, int steps) {
    const auto [a, b, c, d] = coefficients;
    const float h = steps > 0 ? 1 / static_cast<float>(steps) : 0;
    const float h2 = h * h;
    const float h3 = h2 * h;
    return {d, a * h3 + b * h2 + c * h, 6 * a * h3 + 2 * b * h2, 6 * a * h3};
}

// Whether the line from `a` to `b` passes through the square that reaches `tolerance` to each side of `point`. They
// meet unless one of the square's two axes or the line's normal keeps them apart.
bool LineNear(Point a, Point b, Point point, int tolerance) {
    const auto overlaps = [tolerance](int from, int to, int centre) {
        return std::min(from, to) <= centre + tolerance && std::max(from, to) >= centre - tolerance;
    };
    if (!overlaps(a.x, b.x, point.x) || !overlaps(a.y, b.y, point.y)) return false;
    // Widened to 64 bits so that the products below do not overflow. If `a` equals `b`, the normal
    // is zero, the last test holds, and the overlaps above alone decide.
    const int64_t normalX = int64_t{b.y} - a.y;
    const int64_t normalY = int64_t{a.x} - b.x;
    const int64_t offset = normalX * (point.x - a.x) + normalY * (point.y - a.y);
    // For a line from (0, 0) to (10, 10) and the point (6, 2), the offset is 40: a miss at
    // tolerance 1, where the limit is 20, and a hit at 2, where it is 40.
    return std::abs(offset) <= tolerance * (std::abs(normalX) + std::abs(normalY));
}

}  // namespace

Bezier SegmentBetween(const CPathNode& from, const CPathNode& to) {
    return {from.position, Point(from.position) + from.out, Point(to.position) + to.in, to.position};
}

Bezier LinkBetween(const CPathNode& from, const CPathNode& to) {
    return {from.position, Point(from.position) + from.down, Point(to.position) + to.up, to.position};
}

CubicCoefficients BezierCoefficients(const Bezier& curve) {
    const auto& [p0, p1, p2, p3] = curve;
    return {AxisCoefficients(p0.x, p1.x, p2.x, p3.x), AxisCoefficients(p0.y, p1.y, p2.y, p3.y)};
}

BezierStepper::BezierStepper(const Bezier& curve, int steps) {
    const CubicCoefficients coefficients = BezierCoefficients(curve);
    m_x = ForwardDifferences(coefficients.x, steps);
    m_y = ForwardDifferences(coefficients.y, steps);
}

void BezierStepper::Step() {
    // Runs from the value upwards, so that each entry adds the next difference before that one
    // moves on. The third difference is constant.
    for (size_t order = 0; order + 1 < m_x.size(); ++order) {
        m_x[order] += m_x[order + 1];
        m_y[order] += m_y[order + 1];
    }
}

Point BezierStepper::Pixel() const {
    return {Saturate<int16_t>(m_x[0]), Saturate<int16_t>(m_y[0] + 0.5)};
}

std::vector<Point> BezierPolyline(const Bezier& curve, int steps) {
    BezierStepper stepper(curve, steps);
    std::vector<Point> points{stepper.Pixel()};
    // The point after the first step is passed over, so 20 steps yield 20 points: the start and
    // those of steps 2 to 20.
    stepper.Step();
    for (int step = 2; step <= steps; ++step) {
        stepper.Step();
        points.push_back(stepper.Pixel());
    }
    return points;
}

bool HitBezier(const Bezier& curve, int steps, Point point, int tolerance) {
    BezierStepper stepper(curve, steps);
    Point previous = stepper.Pixel();
    // With no steps the loop does not run, and this is the whole test.
    if (PointNear(previous, point, tolerance)) return true;
    for (int step = 1; step <= steps; ++step) {
        stepper.Step();
        const Point sample = stepper.Pixel();
        if (LineNear(previous, sample, point, tolerance)) return true;
        previous = sample;
    }
    return false;
}

// Finds the segment by key time, staying on the last one for later times. A time equal to an inner
// key's belongs to the segment that ends there.
PathSample SamplePath(const CPathNode& first, float time) {
    const CPathNode* from = &first;
    while (from->next->next && from->next->transform->keyTime < time) from = from->next;
    const CPathNode* to = from->next;

    const float start = from->transform->keyTime;
    const float length = to->transform->keyTime - start;
    // Two keys at the same time give progress 0 instead of a division by zero; times outside the
    // segment are held at its ends.
    const float progress = length > 0 ? std::clamp((time - start) / length, 0.0F, 1.0F) : 0;

    constexpr int kPercentSteps = 100;
    BezierStepper stepper(SegmentBetween(*from, *to), kPercentSteps);
    // The position moves in whole percents of the segment, while `progress` keeps its fraction.
    // Between key times 0.25 and 0.75, time 0.5 takes 50 of the 100 steps.
    for (int step = WholePercent(progress); step > 0; --step) stepper.Step();
    return {from, to, progress, stepper.Position()};
}

}  // namespace lumox
