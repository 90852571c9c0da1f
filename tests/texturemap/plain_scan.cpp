/*
 * Stretches a source image over a four-cornered shape, one line of pixels after another. PlainScan
 * hands the classified shape to a Scanner, whose Run picks the rail the lines start from and the
 * rail they end on. DrawLine samples a source row, moves the source positions on and stretches the
 * row as far as the second rail. The positions, the line count and the crossing flag carry over
 * from line to line, so lines have to be drawn in order along the rail.
 */
#include "tests/texturemap/plain_scan.h"

#include <algorithm>
#include <cmath>

#include "imaging/line_stepper.h"
#include "texturemap/line_painter.h"
#include "texturemap/plane_geometry.h"

namespace lumox::test {
namespace {

using namespace warp;
using Path = std::vector<Point>;
using Row = std::vector<Rgb3>;

Path Trace(Point from, Point to) {
    Path path;
    for (CLineStepper line(from, to); !line.Done(); line.Step()) path.push_back(line.Position());
    return path;
}

// Keeps the order of `path`, so the first result is the shared pixel nearest its start; Run relies
// on this for the knee.
Path Common(Path path, const Path& other) {
    std::erase_if(path, [&](Point p) { return std::ranges::find(other, p) == other.end(); });
    return path;
}

// A line can share several pixels with the rail. The search begins at the middle one and moves on
// while the next is a direct neighbour. Without a shared pixel the line shrinks to its start.
Point LineEnd(const Path& line, const Path& rail) {
    const Path hits = Common(line, rail);
    if (hits.empty()) return line.front();
    size_t i = hits.size() / 2;
    while (i + 1 < hits.size() && PathLength(hits[i], hits[i + 1]) == 2) ++i;
    return hits[i];
}

Row StretchRow(const Row& row, int count, bool filtered) {
    Row line(count, row[0]);
    if (filtered && count > 1) {
        ContributorTable table;
        BuildRowContributors(table, count, {0, count}, static_cast<int>(row.size()));
        ApplyContributors(line, row, table);
    } else {
        StretchRowNearest(line, row);
    }
    return line;
}

struct Scanner {
    const TestImage& source;
    TestImage& destination;
    QuadShape shape;
    bool filtered;
    bool transposed = shape.turn != Turn::None && shape.turn != Turn::Flipped;
    int n = transposed ? source.View().Height() : source.View().Width();
    int m = transposed ? source.View().Width() : source.View().Height();
    bool forward = true;
    Point reach;
    std::vector<float> steps, positions;
    int lines = 0;
    bool pastCrossing = false;

    Rgb3 Sample(int u) const {
        const int x = std::min(RoundHalfUp(positions[u]), m - 1);
        switch (shape.turn) {
            case Turn::Back: return source.At(x, n - u - 1);
            case Turn::Forward: return source.At(m - x - 1, u);
            case Turn::Swapped: return source.At(x, u);
            case Turn::Flipped: return source.At(u, m - x - 1);
            case Turn::None: break;
        }
        return source.At(u, x);
    }

    // Column u crosses the m source lines in q destination lines, with q running from `most` on
    // the starting rail to `least` at the far end. Sixty source lines over 120 give steps of 0.5.
    // Positions begin one step in, not at zero.
    void SetSteps(float least, float most) {
        const auto last = static_cast<float>(n - 1);
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<float>(i);
            const float q = n == 1    ? most
                            : forward ? (most - least) * (last - u) / last + least
                                      : (most - least) / last * u + least;
            steps.push_back(static_cast<float>(m) / std::max(q, 1.0F));
        }
        positions = steps;
    }

    void DrawLine(Point start, const Path& rail, int columns) {
        const Path line = Trace(start, pastCrossing ? start - reach : start + reach);
        // The line through the crossing is still drawn forwards; those after it run the other way,
        // because the rails have changed sides.
        if (shape.crossing && std::ranges::count(line, *shape.crossing)) pastCrossing = true;
        Row row(columns);
        for (int slot = 0; slot < columns; ++slot) row[slot] = Sample(forward ? slot : n - 1 - slot);
        for (int u = 0; u < n; ++u) positions[u] += steps[u];
        const Row pixels = StretchRow(row, PathLength(start, LineEnd(line, rail)), filtered);
        for (size_t i = 0; i < pixels.size(); ++i) destination.Buffer().PutPixel(pixels[i], line[i].x, line[i].y);
        ++lines;
    }

    void Run() {
        const auto [c0, c1, c2, c3] = shape.corners;
        const int lead = RoundHalfUp(DistanceToLine(c0, c1, c3)) - RoundHalfUp(DistanceToLine(c0, c1, c2));
        forward = shape.triangleWalk ? shape.triangleWalk == Walk::Forward : lead >= 0;
        auto [a, b, c, d] = forward ? shape.corners : Corners{c1, c0, c3, c2};
        // The loop below lengthens b - a to at least twice the longest side, so that lines reach
        // the far rail. It needs a and b to differ, or reach would never grow.
        const float longest =
            std::max({CornerDistance(a, b), CornerDistance(b, c), CornerDistance(c, d), CornerDistance(d, a)});
        while (CornerDistance({}, reach) < 2 * longest) reach = reach + b - a;

        // The knee is where a parallel to a-b through c meets the rail a-d. Up to it lines end on
        // b-c, after it on c-d.
        Path knees = lead == 0 ? Path{d} : Common(Trace(a, d), Trace(c, c + (a - reach - b)));
        if (knees.empty() && shape.crossing) knees = Common(Trace(a, d), Trace(c, c + (a + reach - b)));
        if (knees.empty() && !shape.triangleWalk) return;
        const auto least = static_cast<float>(shape.triangleWalk ? 0 : PathLength(a, knees[0]));
        const auto most = static_cast<float>(PathLength(a, d));
        SetSteps(least, most);

        if (!shape.triangleWalk) {
            for (const Point p : Trace(a, knees[0])) DrawLine(p, Trace(b, c), n);
            a = knees[0];
            b = c;
        }
        if (a == d) return;
        for (const Point p : Trace(a, d)) {
            const int used = RoundHalfUp((static_cast<float>(lines) - least) / (most - least) * static_cast<float>(n));
            DrawLine(p, Trace(b, d), std::clamp(n - used, 1, n));
        }
    }
};

}  // namespace

void PlainScan(const TestImage& source, TestImage& destination, const Corners& corners, bool filtered) {
    if (const auto shape = ClassifyQuad(corners)) Scanner{source, destination, *shape, filtered}.Run();
}

}  // namespace lumox::test
