/*
 * Places a picture in the middle of an area, scaled to its full width or full height, whichever
 * keeps it inside.
 */
#include "player/picture_fit.h"

#include <algorithm>

#include "player/mul_div.h"

namespace lumox::player {

bool FitsInto(Size picture, Size room) {
    return picture.width <= room.width && picture.height <= room.height;
}

Rect Centered(Size picture, const Rect& area) {
    const Point margin{(area.Width() - picture.width) / 2, (area.Height() - picture.height) / 2};
    return Rect::At(area.TopLeft() + margin, picture);
}

Rect FitPicture(Size picture, const Rect& area) {
    const Size fullWidth{area.Width(), std::max(1, MulDiv32(picture.height, area.Width(), picture.width))};
    const Size fullHeight{std::max(1, MulDiv32(picture.width, area.Height(), picture.height)), area.Height()};
    // In a 200 by 200 area, 400 by 300 becomes 200 by 150; 300 by 400 would be 266 high at full
    // width, so it becomes 150 by 200.
    return Centered(fullWidth.height < area.Height() ? fullWidth : fullHeight, area);
}

}  // namespace lumox::player
