/*
 * Holds independent helpers for value ranges, line paths, picture borders and small matrices,
 * which share no state.
 */
#include "texturemap/utilities.h"

#include <algorithm>

#include "imaging/line_stepper.h"

namespace lumox::warp {

int MaxOfValues(std::span<const int> values) {
    return std::ranges::max(values);
}

int MinOfValues(std::span<const int> values) {
    return std::ranges::min(values);
}

int ValueExtent(std::span<const int> values) {
    return MaxOfValues(values) - MinOfValues(values);
}

int TraceLineToArray(Point16 from, Point16 to, std::span<Point16> points) {
    size_t count = 0;
    for (CLineStepper line(from, to); !line.Done(); line.Step()) {
        // The test comes before the store, so a path that exactly fills the span still succeeds.
        // Five points into a span of four store four and return -1.
        if (count == points.size()) return -1;
        points[count++] = Point16::Saturated(line.Position());
    }
    return static_cast<int>(count);
}

DibResult AddBorder(CDibBuffer result, CDibBuffer image, Border border) {
    if (const DibResult state = image.ReadHeader(); state != DibResult::Ok) return state;
    if (result.Check() == DibResult::NoHolder) return DibResult::NoHolder;
    // A negative width would make the frame smaller than the picture copied into it.
    if (border.width < 0) return DibResult::BadSize;

    const Size size = image.GetSize();
    // The frame is built in a block of its own and handed to `result` only when complete, so a
    // failed creation replaces nothing. A 10 × 6 picture with a border of 2 becomes 14 × 10, its
    // first pixel at column 2, row 2.
    GlobalBlock block;
    CDibBuffer framed(block.Holder());
    const DibResult created = framed.Create24(size.width + 2 * border.width, size.height + 2 * border.width);
    if (created != DibResult::Ok) return created;
    framed.FillColor(border.color);
    for (int y = 0; y < size.height; ++y)
        std::ranges::copy(image.Row(y), framed.Row(border.width + y).begin() + border.width);
    return result.Attach(block.Release());
}

Matrix4 MultiplyMatrices4(const Matrix4& a, const Matrix4& b, int rows, int columns, int inner) {
    // The sums build on these zeros, which also fill the unused part. No count may exceed 4.
    Matrix4 product{};
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            for (int k = 0; k < inner; ++k) product[i][j] += a[i][k] * b[k][j];
    return product;
}

}  // namespace lumox::warp
