// Drawing. Nothing is antialiased, and the same call always touches the same pixels, so what is drawn twice in an
// inverting raster mode is gone again. A device context is cheap: make one where it is needed, and let it go.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/dib.h"
#include "platform/ui/bitmap.h"

namespace lumox {

enum class PenStyle { Solid, Dot };

struct Pen {
    COLORREF color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct Brush {
    COLORREF color = kWhite;
    const CBitmap* pattern = nullptr;  // tiled from the brush origin in place of the colour; not owned
    bool hollow = false;
};
inline constexpr Brush kHollowBrush{.hollow = true};

// How the colour of a pen, brush or source picture combines with what is there.
enum class RasterOp { Copy, NotXor, Xor, And, Or, Invert };

struct TextStyle {
    COLORREF color = kBlack;
    std::optional<COLORREF> background;  // fills the text's own box
};

// A new context has a black pen, a white brush, `RasterOp::Copy`, and no clipping beyond its surface.
class CDC {
public:
    explicit CDC(CBitmap& surface);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    struct State {
        Pen pen;
        Brush brush;
        Point brushOrigin;
        RasterOp rop = RasterOp::Copy;
        std::optional<Rect> clip;
    };

    // Puts pen, brush, raster mode and clipping back when it goes out of scope.
    class SavedState {
    public:
        explicit SavedState(CDC& dc) : m_dc(dc), m_state(dc.m_state) {}
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;
        ~SavedState() { m_dc.m_state = m_state; }

    private:
        CDC& m_dc;
        State m_state;
    };

    void SetPen(const Pen& pen) { m_state.pen = pen; }
    void SetBrush(const Brush& brush) { m_state.brush = brush; }
    void SetBrushOrigin(Point origin) { m_state.brushOrigin = origin; }
    // Applies to lines and shapes.
    void SetROP2(RasterOp rop) { m_state.rop = rop; }
    void SetClip(std::optional<Rect> clip) { m_state.clip = clip; }

    // Lines leave out their end point.
    void Line(Point from, Point to);
    void Polyline(std::span<const Point> points);
    void Polyline(std::initializer_list<Point> points) { Polyline(std::span(points)); }

    // Outlined with the pen and filled with the brush.
    void Rectangle(const Rect& rect);
    void Ellipse(const Rect& bounds);
    void Polygon(std::span<const Point> points);
    void Polygon(std::initializer_list<Point> points) { Polygon(std::span(points)); }

    // Without an outline, whatever pen, brush and raster mode are set.
    void FillRect(const Rect& rect, COLORREF color, RasterOp rop = RasterOp::Copy);
    // With the brush.
    void PatBlt(const Rect& rect, RasterOp rop = RasterOp::Copy);
    // A frame one pixel wide just inside `rect`.
    void Draw3dRect(const Rect& rect, COLORREF topLeft, COLORREF bottomRight);

    void SetPixel(Point point, COLORREF color);
    // Nothing outside the surface.
    std::optional<COLORREF> GetPixel(Point point) const;

    void BitBlt(Point to, const CBitmap& source, RasterOp rop = RasterOp::Copy);
    // By nearest pixel, as are the DIBs.
    void StretchBlt(const Rect& to, const CBitmap& source, const Rect& from, RasterOp rop = RasterOp::Copy);
    // The whole picture, of any depth.
    void DrawDib(const Rect& to, DibView dib);
    // `from` counts its rows from the top of the picture.
    void DrawDib(const Rect& to, DibView dib, const Rect& from, RasterOp rop = RasterOp::Copy);

    // In the dialogs' font.
    void TextOut(Point topLeft, std::string_view text, const TextStyle& style = {});
    static Size GetTextExtent(std::string_view text);

protected:
    // Confines all drawing to these rectangles, which do not overlap.
    void SetVisibleArea(std::vector<Rect> area) { m_visibleArea = std::move(area); }

private:
    Rect Bounds() const;
    // Combines source(x) into the pixels left..right - 1 of row y, as far as they may be drawn on.
    template <class Source>
    void PaintSpan(int y, int left, int right, RasterOp rop, const Source& source);
    void FillSpan(int y, int left, int right, const Brush& brush, RasterOp rop);
    void ThinLine(Point from, Point to);
    void WideLine(Point from, Point to);
    template <class RowReader>
    void Stretch(const Rect& to, Size sourceSize, const Rect& from, RasterOp rop, const RowReader& readRow);
    template <class Extent>
    void ConvexShape(const Rect& bounds, const Extent& extentOfRow);

    CBitmap& m_surface;
    std::optional<std::vector<Rect>> m_visibleArea;
    State m_state;
};

}  // namespace lumox
