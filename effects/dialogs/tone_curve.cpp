/*
 * Samples a tone table at evenly spaced levels to get the curve's control points, and reads a
 * table back from the path drawn through them. The round trip is lossy: only the sampled levels
 * shape the rebuilt table.
 */
#include "effects/dialogs/tone_curve.h"

#include <algorithm>
#include <vector>

#include "effects/keyframes/path_table.h"
#include "platform/base/numeric.h"

namespace lumox::fx {
namespace {

constexpr int kTopLevel = 255;
constexpr int kLevelsBetweenPoints = 85;

int LevelToPixels(int level, int extent) {
    return extent * level / kTopLevel;
}

}  // namespace

TonePoints FitControlPoints(const Table256& table, const Rect& area) {
    TonePoints points;
    for (int level = 0; Point & point : points) {
        point = {area.left + LevelToPixels(level, area.Width()),
                 area.bottom - LevelToPixels(table[level], area.Height())};
        level += kLevelsBetweenPoints;
    }
    return points;
}

Table256 RebuildToneTable(const TonePoints& points, const Rect& area) {
    const std::vector<Point> curve = BuildPathTable(points);
    Table256 table{};
    for (int level = 0; level <= kTopLevel; ++level) {
        // In an area 200 wide, level 128 reads column 199 * 128 / 255 = 99. The outer minimum
        // keeps the index on the path's last entry if it has fewer entries than the area has
        // columns.
        const int column = std::min(LevelToPixels(level, area.Width() - 1), static_cast<int>(curve.size()) - 1);
        table[level] = Saturate<uint8_t>((area.bottom - curve[column].y) * kTopLevel / area.Height());
    }
    return table;
}

}  // namespace lumox::fx
