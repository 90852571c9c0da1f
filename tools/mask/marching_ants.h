// The crawling outlines of a mask.
#pragma once

#include <vector>

#include "platform/ui/dc.h"
#include "tools/mask/cutout_mask.h"

namespace lumox::tools {

// The pixels of the line from `a` to `b`. A slanting line leaves out `b`; a straight one runs from its lower end.
std::vector<Point> RasteriseLine(Point a, Point b);

class CMarchingAnts {
public:
    CMarchingAnts();

    // Draws the cuts, and for a reversed mask the edge of the picture too, with the pattern moved on by a step.
    void DrawCutOutlines(CDC& dc, const CutoutMask& mask, const Rect& picture);

private:
    CBitmap m_pattern;
    bool m_shifted = false;
};

}  // namespace lumox::tools
