#include "texturemap/source_sampler.h"

#include <algorithm>

namespace lumox::warp {
namespace {

// The number of lines over which a column is spread.
float LinesForColumn(int column, int columns, const ScanPlan& plan) {
    if (columns == 1) return static_cast<float>(plan.longLength);
    const auto spread = static_cast<float>(plan.longLength - plan.shortLength);
    const auto last = static_cast<float>(columns - 1);
    const auto fromFarSide = static_cast<float>(columns - 1 - column);
    // The two orders round differently, and which source row a pixel shows can depend on it.
    const float share = plan.walk == Walk::Forward ? spread * fromFarSide / last : spread / last * fromFarSide;
    return std::max(share + static_cast<float>(plan.shortLength), 1.0F);
}

}  // namespace

SourceSampler::SourceSampler(DibView source, Turn turn, const ScanPlan& plan)
    : m_size(source.GetSize()), m_line{source.Bits(), sizeof(Rgb3), static_cast<ptrdiff_t>(source.Stride()), nullptr} {
    const auto reverse = [this](ptrdiff_t& step, int count) {
        m_line.origin += step * (count - 1);
        step = -step;
    };
    if (turn == Turn::Back || turn == Turn::Forward || turn == Turn::Swapped) {
        std::swap(m_size.width, m_size.height);
        std::swap(m_line.columnStep, m_line.rowStep);
    }
    if (turn == Turn::Forward || turn == Turn::Flipped) reverse(m_line.rowStep, m_size.height);
    if ((turn == Turn::Back) != (plan.walk == Walk::Reversed)) reverse(m_line.columnStep, m_size.width);

    m_steps.resize(Columns());
    for (int column = 0; column < Columns(); ++column)
        m_steps[column] = static_cast<float>(m_size.height) / LinesForColumn(column, Columns(), plan);
    m_positions = m_steps;
    m_rows.resize(Columns());
    m_line.rows = m_rows.data();
}

SourceLine SourceSampler::NextLine() {
    // Adding this and truncating is RoundHalfUp for every float from 0 up; with 0.5 it would not be for this very
    // value.
    constexpr float kJustUnderHalf = 0.49999997F;
    const auto lastRow = static_cast<float>(m_size.height - 1);
    const int columns = Columns();
    const float* steps = m_steps.data();
    float* positions = m_positions.data();
    int* rows = m_rows.data();
#pragma omp simd
    for (int column = 0; column < columns; ++column) {
        const float position = positions[column];
        const float row = position + kJustUnderHalf;
        rows[column] = static_cast<int>(row < lastRow ? row : lastRow);
        positions[column] = position + steps[column];
    }
    return m_line;
}

}  // namespace lumox::warp
