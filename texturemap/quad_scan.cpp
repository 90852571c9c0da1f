#include "texturemap/quad_scan.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "texturemap/grid_path.h"
#include "texturemap/scan_plan.h"
#include "texturemap/source_sampler.h"

namespace lumox::warp {
namespace {

constexpr int kMaxRailSpan = 10000;
constexpr size_t kMaxCrossingHits = 1000;

// The index of the point at which `line` ends on `rail`; 0 when it never gets there. Where they have several points in
// common, it is the end of the unbroken run that the middle one is in. Nothing when the line runs along the rail.
std::optional<int> FindRailCrossing(const GridPath& line, const GridPath& rail) {
    std::array<int, kMaxCrossingHits> hits;  // left unset: this runs for every line
    size_t count = 0;
    const IndexRange near = line.Near(rail);
    for (int i = near.begin; i < near.end; ++i) {
        if (!rail.Contains(line[i])) continue;
        hits[count++] = i;
        if (count == hits.size()) return std::nullopt;
    }
    if (count == 0) return 0;
    size_t chosen = count / 2;
    while (chosen + 1 < count && hits[chosen + 1] == hits[chosen] + 1) ++chosen;
    return hits[chosen];
}

class QuadRasterState {
public:
    QuadRasterState(DibView source, DibView destination, const QuadShape& shape, const ScanPlan& plan,
                    Sampling sampling)
        : m_plan(plan),
          m_crossing(shape.crossing),
          m_sampler(source, shape.turn, plan),
          m_painter(destination, sampling) {}

    QuadResult Scan() {
        const auto [a, b, c, d] = Corners{m_plan.a, m_plan.b, m_plan.c, m_plan.d};
        if (!m_plan.knee) return DrawPass({a, d}, {b, d}, Width::Narrowing).value_or(QuadResult::Ok);
        const Point knee = *m_plan.knee;
        if (const auto ended = DrawPass({a, knee}, {b, c}, Width::Full)) return *ended;
        return knee == d ? QuadResult::Ok : DrawPass({knee, d}, {c, d}, Width::Narrowing).value_or(QuadResult::Ok);
    }

private:
    // Past the knee, the source's columns run out one after another.
    enum class Width { Full, Narrowing };

    // A line from every point of `side` to `rail`. Has a result only when that ends the scan early.
    std::optional<QuadResult> DrawPass(const GridPath& side, const GridPath& rail, Width width) {
        if (rail.Span() > kMaxRailSpan) return QuadResult::ScanFailed;
        for (int i = 0; i < side.Length(); ++i, ++m_linesDrawn) {
            const Point start = side[i];
            const GridPath line(start, m_pastCrossing ? start - m_plan.extension : start + m_plan.extension);
            if (m_crossing && line.Contains(*m_crossing)) m_pastCrossing = true;
            const std::optional<int> end = FindRailCrossing(line, rail);
            if (!end) return QuadResult::Ok;
            const int columns = width == Width::Full ? m_sampler.Columns() : ColumnsLeft();
            m_painter.DrawRowAlongLine(m_sampler.NextLine(), columns, line, *end + 1);
        }
        return std::nullopt;
    }

    int ColumnsLeft() const {
        const int columns = m_sampler.Columns();
        const float progress = static_cast<float>(m_linesDrawn - m_plan.shortLength) /
                               static_cast<float>(m_plan.longLength - m_plan.shortLength);
        return std::clamp(columns - RoundHalfUp(progress * static_cast<float>(columns)), 1, columns);
    }

    ScanPlan m_plan;
    std::optional<Point> m_crossing;
    SourceSampler m_sampler;
    LinePainter m_painter;
    int m_linesDrawn = 0;
    bool m_pastCrossing = false;  // from there on the rail lies behind the lines' starts
};

}  // namespace

QuadResult RasterizeQuad(DibView source, DibView destination, const Corners& corners, Sampling sampling) try {
    const std::optional<QuadShape> shape = ClassifyQuad(corners);
    if (!shape) return QuadResult::Ok;
    const std::optional<ScanPlan> plan = PlanScan(*shape);
    return plan ? QuadRasterState(source, destination, *shape, *plan, sampling).Scan() : QuadResult::Ok;
} catch (const std::bad_alloc&) {
    return QuadResult::ScanFailed;
}

}  // namespace lumox::warp
