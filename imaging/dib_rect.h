// The image library's rectangle, and its point helpers.
#pragma once

#include <algorithm>

#include "platform/base/geometry.h"

namespace lumox {

// Both corners lie inside it. In normalised order (x1, y1) is the larger corner and (x2, y2) the smaller.
struct DibRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    // Of a normalised rectangle.
    constexpr Size GetSize() const { return {x1 - x2 + 1, y1 - y2 + 1}; }

    friend constexpr bool operator==(const DibRect&, const DibRect&) = default;
};

constexpr Point MakePoint(int x, int y) {
    return {x, y};
}
constexpr Point AddPoints(Point a, Point b) {
    return a + b;
}
constexpr Point SubPoints(Point a, Point b) {
    return a - b;
}
constexpr bool PointsEqual(Point a, Point b) {
    return a == b;
}

constexpr DibRect MakeRectFromCorners(Point smaller, Point larger) {
    return {larger.x, larger.y, smaller.x, smaller.y};
}
constexpr DibRect RectFromCoords(int left, int top, int right, int bottom) {
    return {right, top, left, bottom};
}
constexpr void SetDibRect(DibRect& rect, int y1, int x1, int y2, int x2) {
    rect = {x1, y1, x2, y2};
}

// Both take a normalised rectangle.
constexpr bool PointInRect(int x, int y, const DibRect& rect) {
    return rect.x2 <= x && x <= rect.x1 && rect.y2 <= y && y <= rect.y1;
}
constexpr bool PointInRectF(double x, double y, const DibRect& rect) {
    return rect.x2 <= x && x <= rect.x1 && rect.y2 <= y && y <= rect.y1;
}

// Brings the rectangle inside an image and into normalised order.
constexpr void NormalizeRect(DibRect& rect, Point lastPixel) {
    const Rect image{0, 0, lastPixel.x + 1, lastPixel.y + 1};
    rect = MakeRectFromCorners(image.Clamp({std::min(rect.x1, rect.x2), std::min(rect.y1, rect.y2)}),
                               image.Clamp({std::max(rect.x1, rect.x2), std::max(rect.y1, rect.y2)}));
}

}  // namespace lumox
