// Curves as keyframes hold them, and where their points show in a curve box. Points are in percent, y upwards.
#pragma once

#include <vector>

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {

inline std::vector<Point> StoredCurve(const Table256& table, size_t offset = 0) {
    std::vector<Point> points(table.at(offset));
    for (Point& point : points) {
        point.x = table.at(++offset);
        point.y = table.at(++offset);
    }
    return points;
}

inline void StoreCurve(Table256& table, size_t offset, const std::vector<Point>& points) {
    table.at(offset) = static_cast<uint8_t>(points.size());
    for (const Point point : points) {
        table.at(++offset) = static_cast<uint8_t>(point.x);
        table.at(++offset) = static_cast<uint8_t>(point.y);
    }
}

inline Point InCurveBox(const DialogDriver& dialog, int boxId, Point percent) {
    const Rect box = dialog.RectOf(boxId);
    return {box.left + box.Width() * percent.x / 100, box.bottom - box.Height() * percent.y / 100};
}

}  // namespace lumox::test
