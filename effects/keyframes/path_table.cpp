/*
 * Flattens cubic curves into short chords and walks those pixel by pixel. The `ColumnSpan` passed
 * from segment to segment remembers which columns have been reported, so where a curve turns back
 * or two segments meet, no column is reported twice. `BuildPathTable` relies on this to append
 * pixels in order and use the position in the vector as the column offset.
 */
#include "effects/keyframes/path_table.h"

#include <algorithm>
#include <cstddef>

namespace lumox {
namespace {

constexpr int kStepsPerSegment = 10;

// Each chord starts at the pixel where the previous one ended, so rounding to pixels opens no
// gaps.
void ForEachChord(CurveType type, const ControlPoints& points, int steps, const LineCallback& report) {
    CCurveStepper curve(type, points, steps);
    for (int step = 0; step < steps; ++step) {
        const Point from = curve.Pixel();
        curve.Step();
        report(from, curve.Pixel());
    }
}

// The span grows to include the new column and everything between. After column 12, a pixel in
// column 14 marks 13 as reached too, and 13 would then be ignored.
void ReportIfNew(const PixelCallback& report, ColumnSpan& reached, Axis axis, Point pixel) {
    const int column = axis == Axis::X ? pixel.x : pixel.y;
    if (column >= reached.minCol && column <= reached.maxCol) return;
    reached = {std::min(column, reached.minCol), std::max(column, reached.maxCol)};
    report(pixel);
}

}  // namespace

void RasteriseLine(const PixelCallback& report, ColumnSpan& reached, Axis axis, Point from, Point to) {
    CLineStepper line(from, to);
    for (line.StepAxis(axis); !line.Done(); line.StepAxis(axis)) ReportIfNew(report, reached, axis, line.Position());
}

void RasteriseSegment(const PixelCallback& report, ColumnSpan& reached, Axis axis, int steps,
                      const ControlPoints& points, CurveType type) {
    ForEachChord(type, points, steps, [&](Point from, Point to) { RasteriseLine(report, reached, axis, from, to); });
}

void DrawCurveSegment(CurveType type, const ControlPoints& points, int steps, const LineCallback& report) {
    if (type == CurveType::Bezier) {
        report(points[3], points[2]);
        report(points[1], points[0]);
        report(points[3], points[0]);
    }
    ForEachChord(type, points, steps, report);
}

std::vector<Point> BuildPathTable(std::span<const Point> points) {
    if (points.empty()) return {};
    const int firstColumn = points.front().x;
    const int lastColumn = points.back().x;

    std::vector<Point> table = {points.front()};
    const PixelCallback collect = [&](Point pixel) {
        // A spline may swing out beyond its end points. Pixels there would shift the entries, so
        // they are dropped.
        if (pixel.x >= firstColumn && pixel.x <= lastColumn) table.push_back(pixel);
    };
    ColumnSpan reached{firstColumn, firstColumn};
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // Truncation can end a segment a column short of its point. Skipping that column would shift all later entries.
        ReportIfNew(collect, reached, Axis::X, points[i]);
        // The ends are repeated where a neighbour is missing: points A, B, C give the segments A,
        // A, B, C and A, B, C, C.
        const ControlPoints segment = {points[i == 0 ? 0 : i - 1], points[i], points[i + 1],
                                       points[std::min(i + 2, last)]};
        RasteriseSegment(collect, reached, Axis::X, kStepsPerSegment, segment, CurveType::CatmullRom);
    }

    const Point lastStored = table.back();
    // Columns 10 to 14 need 5 entries. If the curve stopped short, its last point fills the rest;
    // the minimum of 1 covers end points that are out of order.
    table.resize(static_cast<size_t>(std::max(lastColumn - firstColumn + 1, 1)), lastStored);
    return table;
}

}  // namespace lumox
