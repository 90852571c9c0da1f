/*
 * Keeps the pixels row after row in one vector, and can draw a small picture from lines of text.
 */
#include "platform/ui/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace lumox {
namespace {

COLORREF ArtColor(char symbol) {
    switch (symbol) {
        case '#': return kBlack;
        case '+': return kGrey;
        case '-': return kLightGrey;
        case 'o': return kWhite;
        case 'R': return kRed;
        case 'G': return kGreen;
        case 'B': return kBlue;
        case 'Y': return kYellow;
        case 'C': return kCyan;
        case 'M': return kMagenta;
        case 'r': return RGB(128, 0, 0);
        case 'g': return RGB(0, 128, 0);
        case 'b': return RGB(0, 0, 128);
        case 'y': return RGB(128, 128, 0);
        case 'c': return RGB(0, 128, 128);
        case 'm': return RGB(128, 0, 128);
        default: throw std::invalid_argument("a picture uses a character that stands for no colour");
    }
}

}  // namespace

// A negative side counts as 0. `m_size` has to be declared before `m_pixels`, whose length is
// computed from it: 16 by 3 gives `Offset(3)`, 48 pixels.
CBitmap::CBitmap(Size size, COLORREF fill)
    : m_size{std::max(size.width, 0), std::max(size.height, 0)}, m_pixels(Offset(m_size.height), fill) {}

CBitmap CBitmap::FromArt(std::initializer_list<std::string_view> rows, COLORREF background) {
    // The longest row sets the width, and shorter ones keep `background` at their right. At least
    // one row is needed, as an empty list has no maximum.
    const size_t width = std::ranges::max(rows, {}, &std::string_view::size).size();
    CBitmap bitmap({static_cast<int>(width), static_cast<int>(rows.size())}, background);
    int y = 0;
    for (const std::string_view row : rows) {
        // The dot is handled here because `ArtColor` does not know the background and throws for
        // it.
        std::ranges::transform(row, bitmap.Row(y++).begin(),
                               [background](char symbol) { return symbol == '.' ? background : ArtColor(symbol); });
    }
    return bitmap;
}

}  // namespace lumox
