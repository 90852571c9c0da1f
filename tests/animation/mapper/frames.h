// Small 24-bit frames for the mapper's tests. y counts rows as they are stored.
#pragma once

#include <vector>

#include "platform/base/dib.h"

namespace lumox::test {

// Grey levels, one list a row.
using Levels = std::vector<std::vector<int>>;

// `colorAt(x, y)` gives each pixel.
GlobalBlock MakeFrame(Size size, const auto& colorAt) {
    GlobalBlock frame = AllocDib(size);
    for (int y = 0; y < size.height; ++y) {
        uint8_t* byte = DibView(frame).Row(y);
        for (int x = 0; x < size.width; ++x)
            for (const auto channel : {GetBValue, GetGValue, GetRValue}) *byte++ = channel(colorAt(x, y));
    }
    return frame;
}

inline GlobalBlock FlatFrame(Size size, COLORREF color) {
    return MakeFrame(size, [color](int, int) { return color; });
}

inline GlobalBlock FrameOf(const Levels& levels) {
    return MakeFrame({static_cast<int>(levels[0].size()), static_cast<int>(levels.size())},
                     [&](int x, int y) { return RGB(levels[y][x], levels[y][x], levels[y][x]); });
}

inline Levels LevelsOf(DibView frame) {
    Levels levels(frame.Height());
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) levels[y].push_back(GetGValue(frame.Pixel(x, y)));
    return levels;
}

}  // namespace lumox::test
