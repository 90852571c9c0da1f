#include "texturemap/edge_samples.h"

#include <cmath>
#include <new>

namespace lumox::warp {
namespace {

// By forward differences. The start takes the place of the first step, so the points lie at t = 0, 2/count, 3/count...
EdgeSamples StepAlongCurve(PointF p0, PointF p1, PointF p2, PointF p3, int count) {
    const PointF a = p3 - p0 + (p1 - p2) * 3;
    const PointF b = (p0 + p2) * 3 - p1 * 6;
    const PointF c = (p1 - p0) * 3;
    const float h = 1 / static_cast<float>(count);
    const float h2 = h * h;
    const float h3 = h2 * h;

    const PointF third = a * 6 * h3;
    PointF second = third + b * 2 * h2;
    PointF first = a * h3 + b * h2 + c * h;
    PointF position = p0;
    EdgeSamples samples(count);
    for (PointF& sample : samples) {
        sample = position = position + first;
        first = first + second;
        second = second + third;
    }
    samples.front() = p0;
    return samples;
}

double Length(PointF v) {
    return std::sqrt(double{v.x} * v.x + double{v.y} * v.y);
}

}  // namespace

EdgeSamples SampleEdge(const QuadEdge& edge, const QuadEdge& next, int count) {
    const PointF start = PointF::From(edge.start);
    const PointF end = PointF::From(next.start);
    EdgeSamples samples =
        StepAlongCurve(start, start + PointF::From(edge.forward), end + PointF::From(next.back), end, count);
    if (auto even = RespaceEdge(samples)) return std::move(*even);
    return samples;
}

std::optional<EdgeSamples> RespaceEdge(std::span<const PointF> polyline) try {
    const size_t count = polyline.size();
    double total = 0;
    for (size_t i = 1; i < count; ++i) {
        if (polyline[i] == polyline[i - 1]) return std::nullopt;
        total += Length(polyline[i] - polyline[i - 1]);
    }
    const double spacing = total / static_cast<double>(count - 1);

    // Starting a hair early keeps rounding from pushing the last point off the end.
    constexpr double kHeadStart = 0.0001;
    EdgeSamples even(count, polyline.back());
    size_t placed = 0;
    double beforeEnd = kHeadStart;  // of the next point, from the end of the segment at hand
    for (size_t i = 1; i < count; ++i) {
        const PointF end = polyline[i];
        const PointF segment = end - polyline[i - 1];
        const double length = Length(segment);
        for (beforeEnd += length; beforeEnd > 0 && placed < count; beforeEnd -= spacing) {
            even[placed++] = {static_cast<float>(end.x - segment.x / length * beforeEnd),
                              static_cast<float>(end.y - segment.y / length * beforeEnd)};
        }
    }
    return even;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

}  // namespace lumox::warp
