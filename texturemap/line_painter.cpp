#include "texturemap/line_painter.h"

#include <cmath>

#include "imaging/line_stepper.h"
#include "imaging/nearest_stepper.h"

namespace lumox::warp {

void BuildRowContributors(ContributorTable& table, int count, IndexRange wanted, int sourceCount) {
    const auto floor = [](float position, int) { return static_cast<int>(std::floor(position)); };
    table.Build(count, wanted, sourceCount, ZoomFilter::Box, {.pixelAt = floor, .fixedWeight = RoundHalfUp});
}

void LinePainter::DrawRowAlongLine(SourceLine source, int columns, const GridPath& path, int length) {
    const IndexRange visible = path.Inside(Rect::At({}, m_destination.GetSize()), length);
    if (visible.IsEmpty()) return;
    TraceOffsets(path.To() - path.From());
    const auto pixelAt = [bits = m_destination.Bits(), start = OffsetOf(path.From()), offsets = m_offsets.data()](
                             int i) -> Rgb3& { return *reinterpret_cast<Rgb3*>(bits + (start + offsets[i])); };

    if (m_sampling == Sampling::Filtered && length > 1) {
        Filter(source, {columns, length, visible});
        for (int i = visible.begin; i < visible.end; ++i) pixelAt(i) = m_filtered[i - visible.begin];
    } else {
        NearestStepper column(length, columns, visible.begin);
        for (int i = visible.begin; i < visible.end; ++i) pixelAt(i) = source[column.Next()];
    }
}

ptrdiff_t LinePainter::OffsetOf(Point p) const {
    return p.y * static_cast<ptrdiff_t>(m_destination.Stride()) + p.x * static_cast<ptrdiff_t>(sizeof(Rgb3));
}

void LinePainter::TraceOffsets(Point extent) {
    if (!m_offsets.empty() && extent == m_tracedExtent) return;
    m_offsets.clear();
    m_offsets.reserve(PathLength({}, extent));
    for (CLineStepper line({}, extent); !line.Done(); line.Step()) m_offsets.push_back(OffsetOf(line.Position()));
    m_tracedExtent = extent;
}

void LinePainter::Filter(SourceLine source, const Stretch& stretch) {
    if (stretch != m_listedStretch) {
        BuildRowContributors(m_lists, stretch.length, stretch.visible, stretch.columns);
        m_listedStretch = stretch;
    }
    m_gathered.resize(stretch.columns);
    for (int column = 0; column < stretch.columns; ++column) m_gathered[column] = source[column];
    m_filtered.resize(m_lists.Count());
    ApplyContributors(m_filtered, m_gathered, m_lists);
}

}  // namespace lumox::warp
