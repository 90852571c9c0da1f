// A picture in the screen's format, to draw into and to copy from. It needs no display.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace lumox {

// Marks the pixels of an icon or cursor that let the background show.
inline constexpr COLORREF kTransparent = 0xFF000000;

class CBitmap {
public:
    // Its format, as the screen's: one plane of 32-bit pixels.
    static constexpr int kPlanes = 1;
    static constexpr int kBitsPixel = 32;

    CBitmap() = default;
    explicit CBitmap(Size size, COLORREF fill = kBlack);

    // One character a pixel: '#' black, '+' grey, '-' light grey, 'o' white, 'R' red, 'G' green, 'B' blue,
    // 'Y' yellow, 'C' cyan, 'M' magenta (lower case: their dark forms), and '.' for `background`.
    static CBitmap FromArt(std::initializer_list<std::string_view> rows, COLORREF background = kTransparent);

    Size GetSize() const { return m_size; }
    Rect Bounds() const { return Rect::At({}, m_size); }
    // Row 0 is the top line.
    std::span<COLORREF> Row(int y) { return std::span(m_pixels).subspan(Offset(y), m_size.width); }
    std::span<const COLORREF> Row(int y) const { return std::span(m_pixels).subspan(Offset(y), m_size.width); }

    friend bool operator==(const CBitmap&, const CBitmap&) = default;

private:
    size_t Offset(int y) const { return static_cast<size_t>(y) * m_size.width; }

    Size m_size;
    std::vector<COLORREF> m_pixels;
};

}  // namespace lumox
