#include "texturemap/patch_mapping.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "imaging/dib_buffer.h"
#include "texturemap/edge_samples.h"
#include "texturemap/utilities.h"

namespace lumox::warp {
namespace {

constexpr int kGridMultiple = 4;

// Bottom and top run from left to right, left and right from bottom to top.
struct PatchOutline {
    EdgeSamples bottom, right, top, left;
};

// One column of the grid, on its straight way from the bottom edge to the top.
struct GridColumn {
    PointF position;
    PointF step;
    int sourceColumn = 0;
};

std::optional<int> UsableGridCount(int count) {
    const int excess = count % kGridMultiple;
    const int rounded = excess == 0 ? count : count + kGridMultiple - excess;
    return rounded >= kGridMultiple && rounded <= INT16_MAX ? std::optional(rounded) : std::nullopt;
}

PatchOutline SampleOutline(const QuadParams& params, Size grid) {
    const auto sample = [&](size_t edge, int count) {
        return SampleEdge(params.GetEdge(edge), params.GetEdge((edge + 1) % QuadParams::kEdgeCount), count);
    };
    PatchOutline outline{sample(0, grid.width), sample(1, grid.height), sample(2, grid.width), sample(3, grid.height)};
    std::ranges::reverse(outline.top);
    std::ranges::reverse(outline.left);
    return outline;
}

int SourceIndex(size_t gridIndex, size_t gridCount, int sourceCount) {
    return static_cast<int>(static_cast<float>(gridIndex) *
                            (static_cast<float>(sourceCount) / static_cast<float>(gridCount)));
}

// Draws the columns' points, moved by an offset that grows by `slope` from each to the next, and steps them on.
void DrawGridRow(DibView destination, const Rgb3* sourceRow, std::span<GridColumn> columns, PointF offset,
                 PointF slope) {
    const auto width = static_cast<float>(destination.Width());
    const auto height = static_cast<float>(destination.Height());
    const size_t stride = destination.Stride();
    uint8_t* const bits = destination.Bits();
    for (GridColumn& column : columns) {
        // Truncation is toward zero, so what lies just outside the left or bottom edge lands on it.
        const PointF p = column.position + offset + PointF{0.5F, 0.5F};
        if (p.x > -1 && p.x < width && p.y > -1 && p.y < height)
            reinterpret_cast<Rgb3*>(bits + static_cast<int>(p.y) * stride)[static_cast<int>(p.x)] =
                sourceRow[column.sourceColumn];
        offset = offset + slope;
        column.position = column.position + column.step;
    }
}

void FillCoonsPatch(DibView source, DibView destination, const PatchOutline& outline) {
    const auto& [bottom, right, top, left] = outline;
    const float du = 1 / static_cast<float>(bottom.size() - 1);
    const float dv = 1 / static_cast<float>(left.size() - 1);
    const PointF bottomLeft = (left.front() + bottom.front()) * 0.5F;
    const PointF bottomRight = (bottom.back() + right.front()) * 0.5F;
    const PointF topRight = (right.back() + top.back()) * 0.5F;
    const PointF topLeft = (left.back() + top.front()) * 0.5F;

    GlobalVector<GridColumn> columns(bottom.size());
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = {bottom[i], (top[i] - bottom[i]) * dv, SourceIndex(i, columns.size(), source.Width())};

    float v = 0;
    for (size_t j = 0; j < left.size(); ++j) {
        const PointF offset = left[j] - bottomLeft * (1 - v) - topLeft * v;
        const PointF slope =
            (right[j] - left[j] - (bottomRight - bottomLeft) * (1 - v) - (topRight - topLeft) * v) * du;
        DrawGridRow(destination, PixelRow(source, SourceIndex(j, left.size(), source.Height())).data(), columns, offset,
                    slope);
        v += dv;
    }
}

}  // namespace

int EstimatePatchGrid(const QuadParams& params) {
    std::array<int, 3 * QuadParams::kEdgeCount> xs{};
    auto ys = xs;
    size_t count = 0;
    for (size_t i = 0; i < QuadParams::kEdgeCount; ++i) {
        const QuadEdge edge = params.GetEdge(i);
        for (const Point16 offset : {Point16{}, edge.back, edge.forward}) {
            xs[count] = edge.start.x + offset.x;
            ys[count++] = edge.start.y + offset.y;
        }
    }
    const int extent = ValueExtent(xs) + ValueExtent(ys);
    return extent > 0 ? extent : kGridMultiple;
}

QuadResult MapPatch(DibView source, DibView destination, QuadParams& params) {
    Point grid = params.GetGrid();
    if (grid.x == 0) grid.x = EstimatePatchGrid(params);
    if (grid.y == 0) grid.y = EstimatePatchGrid(params);
    const std::optional<int> columns = UsableGridCount(grid.x);
    const std::optional<int> rows = UsableGridCount(grid.y);
    if (!columns || !rows) return QuadResult::Failed;

    params.SetGrid(Point16::Saturated(grid));
    FillCoonsPatch(source, destination, SampleOutline(params, {*columns, *rows}));
    return QuadResult::Ok;
}

}  // namespace lumox::warp
