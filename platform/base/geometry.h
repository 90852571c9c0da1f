// Points, sizes and rectangles.
#pragma once

#include <algorithm>
#include <cstdint>

namespace lumox {

// Plain value types for pixel geometry, with arithmetic that can run at compile time. Calculations
// use `int` points and rectangles, `PointF` serves where fractions matter, and `Point16` is the
// narrow form for storage. Rectangles are half-open, and their operations return a new value
// without checking that the edges are in order.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
};

struct PointF {
    float x = 0;
    float y = 0;

    static constexpr PointF From(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

    // Compares exactly, so two results that differ only by rounding are unequal.
    friend constexpr bool operator==(PointF, PointF) = default;
    friend constexpr PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr PointF operator*(PointF a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The right and bottom edges lie outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    // Negative when the edges are reversed; `Normalized` puts them in order.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    // Halves are cut off toward zero: edges 45 and 276 give 160.
    constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Reversed edges count as empty, not just equal ones.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // With edges 0 and 10, 9 is inside and 10 is not.
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr Rect Offset(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    // Each side moves by the full amount, so the width grows by twice `dx`. Negative values shrink
    // the rectangle and can reverse its edges.
    constexpr Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr Rect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    // Rectangles that do not meet give reversed edges, which `IsEmpty` reports: 0..10 and 20..30
    // become 20..10.
    constexpr Rect Intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The pixel of the rectangle that is nearest to `p`; the top left corner of an empty one.
    constexpr Point Clamp(Point p) const {
        // The last pixel is `right - 1`, so 15 in 0..10 becomes 9. `std::max` is applied last so
        // that `left` wins in an empty rectangle, where `std::clamp` would be undefined because
        // its bounds are reversed.
        return {std::max(left, std::min(p.x, right - 1)), std::max(top, std::min(p.y, bottom - 1))};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A point as records and files hold it. Compute with `Point`, and narrow once, on storing.
struct Point16 {
    int16_t x = 0;
    int16_t y = 0;

    static constexpr Point16 Saturated(Point p) {
        // 40000 becomes 32767, where a bare cast would wrap it to -25536.
        return {static_cast<int16_t>(std::clamp(p.x, INT16_MIN, INT16_MAX)),
                static_cast<int16_t>(std::clamp(p.y, INT16_MIN, INT16_MAX))};
    }
    // Implicit, because widening loses nothing.
    constexpr operator Point() const { return {x, y}; }

    friend constexpr bool operator==(Point16, Point16) = default;
};
// Two 16-bit fields with no padding, so the layout fits a packed record.
static_assert(sizeof(Point16) == 4);

}  // namespace lumox
