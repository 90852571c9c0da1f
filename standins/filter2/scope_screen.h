// The screen of a measuring instrument: a graticule, and over it a green trace that glows the brighter, the longer the
// beam has dwelt there.
#pragma once

#include <vector>

#include "imaging/pixel_math.h"
#include "platform/base/dib.h"

namespace lumox::filter2 {

// Points count their rows from the bottom, like the DIB. What falls outside it is not drawn.
class ScopeScreen {
public:
    // Clears the picture.
    explicit ScopeScreen(DibView picture);

    void Mark(Point point, COLORREF color);
    void MarkOutline(const Rect& rect, COLORREF color);

    void Expose(Point point, float time);
    // Draws all that has been exposed. `intensity` is 0 to 100; at 50 a time of 1 is nearly full brightness.
    void ShowTrace(int intensity);

private:
    DibView m_picture;
    Rect m_bounds;
    std::vector<float> m_exposure;
};

}  // namespace lumox::filter2
