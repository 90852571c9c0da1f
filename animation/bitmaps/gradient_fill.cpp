/*
 * Paints a two-colour gradient into a rectangle of a bitmap. The style selects a shape, drawn as
 * rows, columns, slanting lines or circles, and Step mixes the colour for each part. Shapes are
 * worked out from the rectangle's own corner and moved into place when drawn, while the clip set
 * at construction cuts off what overshoots.
 */
#include "animation/bitmaps/gradient_fill.h"

#include <cmath>

#include "platform/ui/dc.h"

namespace lumox::anim {
namespace {

// Its coordinates count from the rectangle's top left corner.
class GradientPainter {
public:
    GradientPainter(CBitmap& bitmap, COLORREF first, COLORREF second, const Rect& rect)
        : m_dc(bitmap), m_first(first), m_second(second), m_rect(rect), m_width(rect.Width()), m_height(rect.Height()) {
        // Diagonals and Circles draw past the edges and depend on this clip.
        m_dc.SetClip(rect);
    }

    void Paint(GradientStyle style) {
        switch (style) {
            case GradientStyle::SecondColorOnly: return m_dc.FillRect(m_rect, m_second);
            case GradientStyle::FromTop: return Rows([&](int y) { return Step(y, m_height); });
            case GradientStyle::FromTopAndBottom: return Rows([&](int y) { return FromBothEnds(y, m_height); });
            case GradientStyle::FromTopThird: return Rows([&](int y) { return InMiddleThird(y, m_height); });
            case GradientStyle::Diagonal: return Diagonals();
            case GradientStyle::FromTopLeft: return FromCorner(false, false);
            case GradientStyle::FromTopRight: return FromCorner(true, false);
            case GradientStyle::FromBottomLeft: return FromCorner(false, true);
            case GradientStyle::FromBottomRight: return FromCorner(true, true);
            case GradientStyle::FromLeft: return Columns([&](int x) { return Step(x, m_width); });
            case GradientStyle::FromLeftAndRight: return Columns([&](int x) { return FromBothEnds(x, m_width); });
            case GradientStyle::FromCenter: return Circles(2);
        }
        Circles(1);
    }

private:
    COLORREF Step(int step, int count) const {
        // Very short lengths halve to a count of 0, which would otherwise be a divisor.
        if (count == 0) return m_first;
        // From 0 to 200 in four steps gives 0, 50, 100 and 150. The second colour itself comes
        // only when step equals count, so a plain run over rows ends just short of it.
        const auto channel = [&](auto of) { return (of(m_first) * (count - step) + of(m_second) * step) / count; };
        return RGB(channel(GetRValue), channel(GetGValue), channel(GetBValue));
    }
    // Length 5 gives steps 0, 1, 2, 1, 0 of 2, so the middle is the second colour. Length 6 gives
    // 0, 1, 2, 2, 1, 0 of 3 and does not quite reach it.
    COLORREF FromBothEnds(int at, int length) const { return Step(std::min(at, length - 1 - at), length / 2); }
    COLORREF InMiddleThird(int at, int length) const {
        const int third = length / 3;
        // With length 9, rows 0 to 3 have the first colour, 4 and 5 are mixed, and 6 to 8 have the
        // second. Below length 3 the third is 0 and everything takes the second colour.
        return at >= 2 * third ? m_second : Step(std::max(at - third, 0), third);
    }

    void Fill(const Rect& part, COLORREF color) { m_dc.FillRect(part.Offset(m_rect.TopLeft()), color); }
    void Rows(const auto& colorOf) {
        for (int y = 0; y < m_height; ++y) Fill({0, y, m_width, y + 1}, colorOf(y));
    }
    void Columns(const auto& colorOf) {
        for (int x = 0; x < m_width; ++x) Fill({x, 0, x + 1, m_height}, colorOf(x));
    }

    void Diagonals() {
        // Line k passes through the points where x + y = k, so the run over width plus height
        // covers the rectangle from the top left to the bottom right corner.
        for (int k = 0; k < m_width + m_height; ++k) {
            m_dc.SetPen({Step(k, m_width + m_height)});
            m_dc.Line(m_rect.TopLeft() + Point{k, 0}, m_rect.TopLeft() + Point{k - m_height, m_height});
        }
    }

    // Rows on one side of the diagonal, columns on the other.
    void FromCorner(bool right, bool bottom) {
        // Shapes are laid out for the top left corner and mirrored here. In a width of 10, columns
        // 0 to 3 become 7 to 10 when the corner is on the right.
        const auto fill = [&](Rect part, COLORREF color) {
            if (right) part = {m_width - part.right, part.top, m_width - part.left, part.bottom};
            if (bottom) part = {part.left, m_height - part.bottom, part.right, m_height - part.top};
            Fill(part, color);
        };
        // In a 10 by 5 rectangle, row 2 is 5 pixels wide with mix 2/5, and column 4 is 3 pixels
        // high with mix 4/10. Both meet on the diagonal in the same colour, and the added 1 closes
        // the seam.
        for (int y = 0; y < m_height; ++y) fill({0, y, y * m_width / m_height + 1, y + 1}, Step(y, m_height));
        for (int x = 0; x < m_width; ++x) fill({x, 0, x + 1, x * m_height / m_width + 1}, Step(x, m_width));
    }

    void Circles(int penWidth) {
        m_dc.FillRect(m_rect, kWhite);
        // Without a hollow brush, each larger circle would paint over the smaller ones.
        m_dc.SetBrush(kHollowBrush);
        // Half the diagonal, so that the last circle gets to the corners: 25 for a 30 by 40
        // rectangle.
        const int reach = static_cast<int>(std::hypot(m_width, m_height) / 2);
        for (int radius = 0; radius <= reach; ++radius) {
            m_dc.SetPen({Step(radius, reach), penWidth});
            m_dc.Ellipse(Rect::At(m_rect.Center(), {1, 1}).Inflated(radius, radius));
        }
    }

    CDC m_dc;
    COLORREF m_first;
    COLORREF m_second;
    Rect m_rect;
    int m_width;
    int m_height;
};

}  // namespace

void FillGradient(CBitmap& bitmap, COLORREF first, COLORREF second, const Rect& rect, GradientStyle style) {
    if (!rect.IsEmpty()) GradientPainter(bitmap, first, second, rect).Paint(style);
}

}  // namespace lumox::anim
