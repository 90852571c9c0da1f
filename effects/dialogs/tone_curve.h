// Between a table of 256 output levels and the four points of the curve that stands for it in a box.
#pragma once

#include <array>

#include "platform/base/geometry.h"
#include "rendershell/records/filter_records.h"

namespace lumox::fx {

// At the input levels 0, 85, 170 and 255. Level 0 lies on `area.left` and `area.bottom`, 255 on the opposite edges.
using TonePoints = std::array<Point, 4>;

TonePoints FitControlPoints(const Table256& table, const Rect& area);
// Where the curve leaves the area, the level is 0 or 255.
Table256 RebuildToneTable(const TonePoints& points, const Rect& area);

}  // namespace lumox::fx
