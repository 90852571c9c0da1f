/*
 * Draws each outline pixel by pixel with a patterned brush. The colour of a pixel depends on where
 * it falls in the pattern, so shifting the brush origin between two drawings makes the outline
 * seem to crawl. Cuts and the edge of a reversed mask take the same path through the line routine.
 */
#include "tools/mask/marching_ants.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {
namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

void DrawAntsOutline(CDC& dc, std::span<const Point> vertices) {
    ForEachEdge(vertices, [&dc](Point from, Point to) {
        for (const Point pixel : RasteriseLine(from, to)) dc.PatBlt(Rect::At(pixel, {1, 1}));
    });
}

// Just inside the frame that surrounds the picture.
std::array<Point, 4> CornersOf(const Rect& picture) {
    const auto [left, top, right, bottom] = picture.Inflated(-1, -1);
    // Right and bottom are exclusive, hence the further step back: a picture from 0 to 100 gets
    // corners at 1 and 98.
    return {{{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}}};
}

}  // namespace

std::vector<Point> RasteriseLine(Point a, Point b) {
    const bool straight = a.x == b.x || a.y == b.y;
    // Makes a level or upright edge give the same pixels in the same order, whichever way it is
    // traversed.
    if (straight && (b.x < a.x || b.y < a.y)) std::swap(a, b);
    int major = std::abs(b.x - a.x);
    int minor = std::abs(b.y - a.y);
    Point majorStep{Sign(b.x - a.x), 0};
    Point minorStep{0, Sign(b.y - a.y)};
    if (major < minor) {
        std::swap(major, minor);
        std::swap(majorStep, minorStep);
    }

    std::vector<Point> pixels;
    int error = 2 * minor - major;
    // Stops after `major` pixels, before reaching `b`, which the next edge begins with. From (0,
    // 0) to (4, 2) this gives (0, 0), (1, 1), (2, 1) and (3, 2).
    for (Point pixel = a; std::cmp_less(pixels.size(), major); pixel = pixel + majorStep) {
        pixels.push_back(pixel);
        if (error >= 0) {
            pixel = pixel + minorStep;
            error -= 2 * major;
        }
        error += 2 * minor;
    }
    // A straight line may have been swapped, so it includes both ends. For two equal points this
    // gives the single pixel.
    if (minor == 0) pixels.push_back(b);
    return pixels;
}

CMarchingAnts::CMarchingAnts() : m_pattern(LoadBitmap(IDB_ANTS)) {}

void CMarchingAnts::DrawCutOutlines(CDC& dc, const CutoutMask& mask, const Rect& picture) {
    const CDC::SavedState saved(dc);
    dc.SetClip(picture);
    dc.SetBrush({.pattern = &m_pattern});
    // The origin alternates between 0 and half the pattern's width, one change for each call.
    dc.SetBrushOrigin({m_shifted ? m_pattern.GetSize().width / 2 : 0, 0});
    m_shifted = !m_shifted;

    for (const Cut& cut : mask.Cuts()) DrawAntsOutline(dc, cut.Vertices());
    if (mask.IsReversed()) DrawAntsOutline(dc, CornersOf(picture));
}

}  // namespace lumox::tools
