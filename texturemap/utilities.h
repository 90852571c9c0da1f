// Small general routines of the texture mapper.
#pragma once

#include <array>
#include <span>

#include "imaging/dib_buffer.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace lumox::warp {

// All three need at least one value.
int MaxOfValues(std::span<const int> values);
int MinOfValues(std::span<const int> values);
int ValueExtent(std::span<const int> values);

// Stores the 4-connected path and returns its length; -1 when `points` is too short for it, and holds its beginning.
int TraceLineToArray(Point16 from, Point16 to, std::span<Point16> points);

struct Border {
    int16_t width = 0;
    COLORREF color = kBlack;
};

// Makes `result` a copy of `image` with a border all round.
DibResult AddBorder(CDibBuffer result, CDibBuffer image, Border border);

using Matrix4 = std::array<std::array<float, 4>, 4>;

// The product of the top left `rows` × `inner` of `a` and `inner` × `columns` of `b`. The rest of it is 0.
Matrix4 MultiplyMatrices4(const Matrix4& a, const Matrix4& b, int rows, int columns, int inner);

}  // namespace lumox::warp
