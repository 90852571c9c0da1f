// Where a picture goes in the room that it is given.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/numeric.h"

namespace lumox {

constexpr bool FitsInto(Size picture, Size room) {
    return picture.width <= room.width && picture.height <= room.height;
}

constexpr Rect Centered(Size picture, const Rect& area) {
    const Point margin{(area.Width() - picture.width) / 2, (area.Height() - picture.height) / 2};
    return Rect::At(area.TopLeft() + margin, picture);
}

// As large as it can be in the middle of `area`, in its own proportions. `picture` is not empty.
constexpr Rect FitPicture(Size picture, const Rect& area) {
    const auto scaled = [](int64_t side, int to, int from) { return std::max(1, Saturate<int>(side * to / from)); };
    const Size fullWidth{area.Width(), scaled(picture.height, area.Width(), picture.width)};
    const Size fullHeight{scaled(picture.width, area.Height(), picture.height), area.Height()};
    return Centered(fullWidth.height < area.Height() ? fullWidth : fullHeight, area);
}

}  // namespace lumox
