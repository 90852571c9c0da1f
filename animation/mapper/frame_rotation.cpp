/*
 * Draws a textured quadrilateral row by row, and turns a whole frame by drawing it as one. Two
 * walkers start at the top corner and go down opposite sides; for a row they give the ends of the
 * span and the matching places in the texture, between which pixels are picked at even steps.
 * Pixels outside the figure are left as they were, so the caller prepares the background.
 */
#include "animation/mapper/frame_rotation.h"

#include <algorithm>

#include "platform/base/numeric.h"

namespace lumox::anim {
namespace {

constexpr double kRadiansPerDegree = 0.0174532925;

// Where a side of the quadrilateral crosses a row, and the place in the texture that goes with it.
struct SpanEnd {
    int x;
    double u;
    double v;
};

// Walks one side of a quadrilateral from its top corner down, an edge at a time.
class Side {
public:
    Side(const Quad& quad, const Quad& texture, int top, int direction)
        : m_quad(quad), m_texture(texture), m_from(top), m_direction(direction) {}

    int EndY() const { return m_quad[To()].y; }
    void NextEdge() { m_from = To(); }

    // Interpolates along the current edge: from (20, 10) to (40, 20), row 15 gives x = 20 + 5 * 20
    // / 10 = 30.
    SpanEnd At(int y) const {
        const int height = EndY() - m_quad[m_from].y;
        const double rows = y - m_quad[m_from].y;
        // Dividing last keeps whole results whole.
        const auto between = [&](int from, int to) { return height ? from + rows * (to - from) / height : from; };
        return {Saturate<int>(between(m_quad[m_from].x, m_quad[To()].x)),
                between(m_texture[m_from].x, m_texture[To()].x), between(m_texture[m_from].y, m_texture[To()].y)};
    }

private:
    // Adding 4 keeps the index from going negative when the walk passes from corner 0 to corner 3.
    int To() const { return (m_from + m_direction + 4) % 4; }

    const Quad& m_quad;
    const Quad& m_texture;
    int m_from;
    int m_direction;
};

void FillSpan(const SpanEnd& left, const SpanEnd& right, DibView source, uint8_t* row) {
    // Ends that coincide or are swapped draw nothing, which also keeps `width` above zero.
    if (left.x >= right.x) return;
    const double width = static_cast<double>(right.x) - left.x;
    const double du = (right.u - left.u) / width;
    const double dv = (right.v - left.v) / width;
    const Rect frame = Rect::At({}, source.GetSize());
    const size_t pixelBytes = source.BitCount() / 8;
    const size_t stride = source.Stride();
    const uint8_t* bits = source.Bits();
    for (int x = std::max(left.x, 0); x < std::min(right.x, frame.right - 1); ++x) {
        // Counted from the uncut end, so a span that begins at x -5 enters the frame 5 texture
        // steps in.
        const double steps = static_cast<double>(x) - left.x;
        const Point from = frame.Clamp({Saturate<int>(left.u + du * steps), Saturate<int>(left.v + dv * steps)});
        std::copy_n(bits + from.y * stride + from.x * pixelBytes, pixelBytes, row + x * pixelBytes);
    }
}

}  // namespace

int FillTexturedQuad(const Quad& quad, const Quad& texture, DibView source, DibView destination) {
    const int top = static_cast<int>(std::ranges::min_element(quad, {}, &Point::y) - quad.begin());
    const int bottom = BoundsOf(quad).bottom;
    const int endRow = std::min(bottom, source.Height() - 1);
    Side left(quad, texture, top, -1);
    Side right(quad, texture, top, 1);
    for (int y = quad[top].y; y < endRow;) {
        // A band ends where the first of the two current edges ends. A level top edge makes an
        // empty band and is just stepped over.
        const int bandEnd = std::min(left.EndY(), right.EndY());
        for (int row = std::max(y, 0); row < std::min(bandEnd, endRow); ++row)
            FillSpan(left.At(row), right.At(row), source, destination.Row(row));
        if (left.EndY() == bandEnd) left.NextEdge();
        if (right.EndY() == bandEnd) right.NextEdge();
        y = bandEnd;
    }
    return bottom;
}

bool RotateFrame(double degrees, Point center, DibView source, DibView destination) {
    if (source.Width() < 1 || source.Height() < 1) return false;
    // The far corners are the last pixels, not one past them, because texture places are used as
    // pixel indexes.
    const Quad texture = CornersOf({source.Width() - 1, source.Height() - 1});
    Quad turned = texture;
    for (Point& corner : turned) corner = RotateIntPoint(center, corner, degrees * kRadiansPerDegree);
    FillTexturedQuad(turned, texture, source, destination);
    return true;
}

}  // namespace lumox::anim
