/*
 * Draws into a CBitmap in software by cutting lines, shapes, fills and pictures into horizontal
 * runs of pixels. FillSpan turns a brush into a colour for each column, and PaintSpan, where the
 * runs end up, clips them and merges them into the surface through Combine. Stretch goes to
 * PaintSpan directly, as its colours come from a picture. Pen, brush, brush origin, raster mode
 * and clip are kept in m_state and read at the moment of drawing, so they must be set before the
 * call that needs them.
 */
#include "platform/ui/dc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/ui/qt/text.h"

namespace lumox {
namespace {

constexpr int kDotLength = 3;

// Coordinates are 16-bit, which bounds the work that any one call can be.
Point Limited(Point point) {
    return Point16::Saturated(point);
}

Rect Limited(const Rect& rect) {
    const Point from = Limited(rect.TopLeft());
    const Point to = Limited(Point{rect.right, rect.bottom});
    return Rect{from.x, from.y, to.x, to.y}.Normalized();
}

// The mask is needed because ~ also sets the bits outside the colour. Xor and NotXor with the same
// source, and Invert with any, give the destination back when applied twice.
COLORREF Combine(RasterOp rop, COLORREF source, COLORREF destination) {
    switch (rop) {
        case RasterOp::Copy: return source & kWhite;
        case RasterOp::NotXor: return ~(source ^ destination) & kWhite;
        case RasterOp::Xor: return (source ^ destination) & kWhite;
        case RasterOp::And: return source & destination & kWhite;
        case RasterOp::Or: return (source | destination) & kWhite;
        case RasterOp::Invert: return ~destination & kWhite;
    }
    return destination;
}

// In C++ the remainder takes the sign of the dividend, so a plain % would give a negative index:
// -1 with a period of 8 gives -1, then 7 after the addition. The period must not be 0.
int Wrap(int value, int period) {
    return (value % period + period) % period;
}

// Visits each pixel from `from` up to, but without, `to`.
template <class Visit>
void WalkLine(Point from, Point to, const Visit& visit) {
    const Point length{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const Point step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
    // Bresenham's method. Both tests below use the error from before the step, so one step can
    // move along both axes. From (0,0) to (3,1) the error starts at 3 - 1 = 2, and the pixels
    // visited are (0,0), (1,0) and (2,1). Equal end points visit nothing.
    int error = length.x - length.y;
    for (Point at = from; at != to;) {
        visit(at);
        const int doubled = 2 * error;
        if (doubled > -length.y) {
            error -= length.y;
            at.x += step.x;
        }
        if (doubled < length.x) {
            error += length.x;
            at.y += step.y;
        }
    }
}

// A run of pixels from `left` up to, but without, `right`. The default values are neutral to the
// min and max by which WideLine joins spans, so the first real span replaces them.
struct Span {
    int left = INT_MAX;
    int right = INT_MIN;

    bool IsEmpty() const { return right <= left; }
};

// Has the same signature as EllipseRow, so that ConvexShape can take either.
Span RectangleRow(const Rect& bounds, int y) {
    return y >= bounds.top && y < bounds.bottom ? Span{bounds.left, bounds.right} : Span{};
}

Span EllipseRow(const Rect& bounds, int y) {
    if (RectangleRow(bounds, y).IsEmpty()) return {};
    // The centre of the row, scaled so that the box reaches from -1 to 1. In a 4 by 4 box, row 0
    // gives -0.75 and an inset of 1, so columns 1 and 2 are covered; row 1 gives -0.25 and an
    // inset of 0, the full width.
    const double height = (2.0 * (y - bounds.top) + 1) / bounds.Height() - 1;
    // The cap keeps at least one pixel in every row: without it, a tall ellipse 2 wide could round
    // to an inset of 1 on both sides and lose its ends.
    const int inset = std::min(static_cast<int>(std::lround(bounds.Width() * (1 - std::sqrt(1 - height * height)) / 2)),
                               (bounds.Width() - 1) / 2);
    return {bounds.left + inset, bounds.right - inset};
}

}  // namespace

CDC::CDC(CBitmap& surface) : m_surface(surface) {}

Rect CDC::Bounds() const {
    return m_state.clip ? m_surface.Bounds().Intersected(*m_state.clip) : m_surface.Bounds();
}

// `source` is asked only for columns that pass the clipping. The parts of the visible area must
// not overlap, or a pixel would be combined twice. An empty list of parts draws nothing, whereas
// having no list leaves just the surface and the clip as limits.
template <class Source>
void CDC::PaintSpan(int y, int left, int right, RasterOp rop, const Source& source) {
    const auto paintWithin = [&](const Rect& area) {
        if (y < area.top || y >= area.bottom) return;
        const std::span<COLORREF> row = m_surface.Row(y);
        const int end = std::min(right, area.right);
        for (int x = std::max(left, area.left); x < end; ++x) row[x] = Combine(rop, source(x), row[x]);
    };
    if (!m_visibleArea) return paintWithin(Bounds());
    for (const Rect& part : *m_visibleArea) paintWithin(part.Intersected(Bounds()));
}

void CDC::FillSpan(int y, int left, int right, const Brush& brush, RasterOp rop) {
    if (brush.hollow) return;
    if (!brush.pattern) return PaintSpan(y, left, right, rop, [&](int) { return brush.color; });
    const Size tile = brush.pattern->GetSize();
    const auto row = brush.pattern->Row(Wrap(y - m_state.brushOrigin.y, tile.height));
    // With the origin at 2 and a tile 8 wide, column 0 takes tile column Wrap(-2, 8) = 6.
    PaintSpan(y, left, right, rop, [&](int x) { return row[Wrap(x - m_state.brushOrigin.x, tile.width)]; });
}

// The dotted style counts only for thin lines; a wider pen draws solid. Widths below 1 draw like
// 1.
void CDC::Line(Point from, Point to) {
    if (m_state.pen.width > 1) {
        WideLine(Limited(from), Limited(to));
    } else {
        ThinLine(Limited(from), Limited(to));
    }
}

void CDC::ThinLine(Point from, Point to) {
    const Rect bounds = Bounds();
    const Brush ink{m_state.pen.color};
    int drawn = 0;
    WalkLine(from, to, [&](Point at) {
        // Three pixels on, three off: counts 0 to 2 are drawn, 3 to 5 are the gap. The count goes
        // up before the bounds are tested, so clipping does not shift the dots. It starts anew
        // with each line.
        const bool gap = m_state.pen.style == PenStyle::Dot && drawn++ / kDotLength % 2 == 1;
        if (!gap && bounds.Contains(at)) FillSpan(at.y, at.x, at.x + 1, ink, m_state.rop);
    });
}

// A round nib is swept along the line. What it covers is convex, so each row is one span, filled once.
void CDC::WideLine(Point from, Point to) {
    const int width = m_state.pen.width;
    std::vector<Span> rows(m_surface.GetSize().height);
    WalkLine(from, to, [&](Point at) {
        // A pen 3 wide at column 10 covers columns 9 to 11; one 4 wide covers 8 to 11.
        const Rect nib = Rect::At(at - Point{width / 2, width / 2}, {width, width});
        for (int y = std::max(nib.top, 0); y < std::min(nib.bottom, m_surface.GetSize().height); ++y) {
            const Span covered = EllipseRow(nib, y);
            rows[y] = {std::min(rows[y].left, covered.left), std::max(rows[y].right, covered.right)};
        }
    });
    // Rows that the nib never reached still hold the empty span, which paints nothing.
    for (int y = 0; const Span& row : rows) FillSpan(y++, row.left, row.right, {m_state.pen.color}, m_state.rop);
}

// Because a line leaves out its end, a thin pen draws a corner between two segments once, and the
// last point not at all.
void CDC::Polyline(std::span<const Point> points) {
    for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
}

// The outline is what lies between the shape and the same shape made smaller by the pen's width.
template <class Extent>
void CDC::ConvexShape(const Rect& bounds, const Extent& extentOfRow) {
    const int pen = std::max(m_state.pen.width, 1);
    // The outline straddles the edge of `bounds`. With a pen of 3 and sides at 10 and 20, the
    // outer shape runs from 9 to 21 and the inner one from 12 to 18. A pen of 1 lies wholly within
    // `bounds`.
    const Rect outer = bounds.Inflated(pen / 2, pen / 2);
    const Rect inner = outer.Inflated(-pen, -pen);
    const Brush ink{m_state.pen.color};
    for (int y = std::max(outer.top, 0); y < std::min(outer.bottom, m_surface.GetSize().height); ++y) {
        const Span whole = extentOfRow(outer, y);
        const Span inside = inner.IsEmpty() ? Span{} : extentOfRow(inner, y);
        // True for the rows above and below the inner shape, and for all rows when the pen leaves
        // no room inside.
        if (inside.IsEmpty()) {
            FillSpan(y, whole.left, whole.right, ink, m_state.rop);
        } else {
            // Each run starts where the one before it ends, so no pixel takes both ink and brush,
            // which would show in the combining raster modes.
            FillSpan(y, whole.left, inside.left, ink, m_state.rop);
            FillSpan(y, inside.left, inside.right, m_state.brush, m_state.rop);
            FillSpan(y, inside.right, whole.right, ink, m_state.rop);
        }
    }
}

void CDC::Rectangle(const Rect& rect) {
    if (!Limited(rect).IsEmpty()) ConvexShape(Limited(rect), RectangleRow);
}

void CDC::Ellipse(const Rect& bounds) {
    if (!Limited(bounds).IsEmpty()) ConvexShape(Limited(bounds), EllipseRow);
}

void CDC::Polygon(std::span<const Point> points) {
    const auto corner = [points](size_t index) { return Limited(points[index % points.size()]); };
    std::vector<int> crossings;
    for (int y = Bounds().top; y < Bounds().bottom && !m_state.brush.hollow; ++y) {
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point a = corner(i);
            const Point b = corner(i + 1);
            // Counts an edge only if its ends lie on different sides of the row, with y itself on
            // the upper side. This skips horizontal edges, which would divide by zero below, and
            // counts a corner that the outline passes through once, so that crossings come in
            // pairs.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(
                static_cast<int>(std::ceil(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y))));
        }
        std::ranges::sort(crossings);
        // Fills between the first and second crossing, the third and fourth, and so on. Where a
        // polygon overlaps itself an even number of times, it stays unfilled.
        for (size_t i = 1; i < crossings.size(); i += 2) {
            FillSpan(y, crossings[i - 1], crossings[i], m_state.brush, m_state.rop);
        }
    }
    // The index wraps round in `corner`, so the last line closes the shape.
    for (size_t i = 0; i < points.size(); ++i) Line(corner(i), corner(i + 1));
}

void CDC::FillRect(const Rect& rect, COLORREF color, RasterOp rop) {
    // Puts the caller's brush back on return, as PatBlt can only paint with the one that is set.
    const SavedState saved(*this);
    SetBrush({color});
    PatBlt(rect, rop);
}

// Takes its raster mode from the argument, not from SetROP2; the clip still applies.
void CDC::PatBlt(const Rect& rect, RasterOp rop) {
    const Rect area = rect.Intersected(Bounds());
    for (int y = area.top; y < area.bottom; ++y) FillSpan(y, area.left, area.right, m_state.brush, rop);
}

void CDC::Draw3dRect(const Rect& rect, COLORREF topLeft, COLORREF bottomRight) {
    // Both `topLeft` runs stop one pixel short, which leaves the top right and bottom left corners
    // to `bottomRight`.
    FillRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void CDC::SetPixel(Point point, COLORREF color) {
    if (Bounds().Contains(point)) FillSpan(point.y, point.x, point.x + 1, {color}, m_state.rop);
}

// Takes no notice of the clip or the visible area, which limit drawing only.
std::optional<COLORREF> CDC::GetPixel(Point point) const {
    if (!m_surface.Bounds().Contains(point)) return std::nullopt;
    return m_surface.Row(point.y)[point.x];
}

// `readRow(y)` gives a function from a source column to its colour. Parts of `from` beyond the source repeat its edge.
template <class RowReader>
void CDC::Stretch(const Rect& to, Size sourceSize, const Rect& from, RasterOp rop, const RowReader& readRow) {
    const Rect area = to.Intersected(Bounds());
    if (area.IsEmpty() || from.IsEmpty() || sourceSize.width < 1 || sourceSize.height < 1) return;
    // Maps the centre of a target pixel to the source. Shrinking 4 columns to 2 takes columns 1
    // and 3; stretching 2 to 4 takes 0, 0, 1, 1. The 64-bit offset keeps the product from
    // overflowing.
    const auto sample = [](int64_t offset, int64_t toLength, int fromStart, int fromLength, int limit) {
        return static_cast<int>(
            std::clamp<int64_t>(fromStart + (2 * offset + 1) * fromLength / (2 * toLength), 0, limit - 1));
    };

    std::vector<int> columns(area.Width());
    for (int x = area.left; x < area.right; ++x) {
        // Measured from `to` and not from the clipped area, so that clipping does not shift the
        // picture. The columns are the same for every row and are worked out once.
        columns[x - area.left] = sample(x - to.left, to.Width(), from.left, from.Width(), sourceSize.width);
    }
    for (int y = area.top; y < area.bottom; ++y) {
        const auto colorAt = readRow(sample(y - to.top, to.Height(), from.top, from.Height(), sourceSize.height));
        PaintSpan(y, area.left, area.right, rop, [&](int x) { return colorAt(columns[x - area.left]); });
    }
}

void CDC::BitBlt(Point to, const CBitmap& source, RasterOp rop) {
    // With equal sizes, the sampling in Stretch maps each pixel to itself.
    StretchBlt(Rect::At(Limited(to), source.GetSize()), source, source.Bounds(), rop);
}

void CDC::StretchBlt(const Rect& to, const CBitmap& source, const Rect& from, RasterOp rop) {
    Stretch(to, source.GetSize(), from, rop, [&](int y) { return [row = source.Row(y)](int x) { return row[x]; }; });
}

void CDC::DrawDib(const Rect& to, DibView dib) {
    DrawDib(to, dib, Rect::At({}, dib.GetSize()));
}

void CDC::DrawDib(const Rect& to, DibView dib, const Rect& from, RasterOp rop) {
    // `y` counts from the top but the DIB's rows from the bottom: with 10 rows, y = 0 reads row 9.
    const int lastRow = dib.Height() - 1;
    if (dib.BitCount() == 24) {
        Stretch(to, dib.GetSize(), from, rop, [&](int y) {
            // Three bytes a pixel, in the order blue, green, red. The row is looked up once, not
            // for each pixel.
            return [row = dib.Row(lastRow - y)](size_t x) { return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]); };
        });
    } else {
        Stretch(to, dib.GetSize(), from, rop, [&](int y) { return [=](int x) { return dib.Pixel(x, lastRow - y); }; });
    }
}

void CDC::TextOut(Point topLeft, std::string_view text, const TextStyle& style) {
    const CBitmap glyphs = qt::RenderText(text);
    if (style.background) FillRect(Rect::At(topLeft, glyphs.GetSize()), *style.background);
    for (int y = 0; y < glyphs.GetSize().height; ++y) {
        for (int x = 0; x < glyphs.GetSize().width; ++x) {
            // Only pixels that are exactly black count as ink. Going through FillRect, the text
            // obeys the clip but not the raster mode from SetROP2.
            if (glyphs.Row(y)[x] == kBlack) FillRect(Rect::At(topLeft + Point{x, y}, {1, 1}), style.color);
        }
    }
}

Size CDC::GetTextExtent(std::string_view text) {
    return qt::MeasureText(text);
}

}  // namespace lumox
