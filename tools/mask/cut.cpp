/*
 * Finds which columns of a row lie inside a closed outline. Every edge that crosses the row yields
 * a column and a direction; taken from left to right, the running sum of directions tells where
 * the inside begins and ends. The test for a single point searches the same runs.
 */
#include "tools/mask/cut.h"

#include <algorithm>
#include <cstdint>

namespace lumox::tools {
namespace {

struct Crossing {
    int x;
    int turn;
};

// The first column on or to the right of the edge, in a row from `upper`'s to just above `lower`'s.
int ColumnAt(Point upper, Point lower, int y) {
    const int64_t run = int64_t{lower.x - upper.x} * (y - upper.y);
    const int rise = lower.y - upper.y;
    // Division truncates towards zero, which already rounds a negative quotient up, so only a
    // positive remainder adds one: 3 / 2 gives 2, and -3 / 2 gives -1.
    return upper.x + static_cast<int>(run / rise + (run % rise > 0 ? 1 : 0));
}

}  // namespace

void Cut::Offset(Point by) {
    for (Point& vertex : m_vertices) vertex = vertex + by;
}

std::vector<Cut::Run> Cut::RunsInRow(int y) const {
    std::vector<Crossing> crossings;
    ForEachEdge(m_vertices, [&](Point from, Point to) {
        // Leaving out the lower end keeps level edges away, so `rise` is never 0, and counts a
        // vertex once where the outline passes through it.
        if (from.y <= y && y < to.y) crossings.push_back({ColumnAt(from, to, y), 1});
        if (to.y <= y && y < from.y) crossings.push_back({ColumnAt(to, from, y), -1});
    });
    std::ranges::sort(crossings, {}, &Crossing::x);

    std::vector<Run> runs;
    int winding = 0;
    for (const Crossing& crossing : crossings) {
        if (winding == 0) runs.push_back({crossing.x, crossing.x});
        runs.back().right = crossing.x;
        winding += crossing.turn;
    }
    return runs;
}

bool Cut::Contains(Point point) const {
    return std::ranges::any_of(RunsInRow(point.y), [&](Run run) { return point.x >= run.left && point.x < run.right; });
}

}  // namespace lumox::tools
