/*
 * Centres the picture in its area and converts between dialog pixels and fractions of its width,
 * height or diagonal. Saving goes through ToFraction, where the Fraction picks the rounding, and
 * loading scales back with MulDiv.
 */
#include "effects/pieces/picture_rect.h"

#include <cmath>

#include "imaging/pixel_math.h"
#include "platform/base/numeric.h"

namespace lumox::fx {
namespace {

// Pixel 200 of 300 at unit 32767 is 21844.67, stored as 21845 or, truncated, 21844; both load as
// 200. The two helpers take unit and extent in opposite order.
int ToFraction(int pixels, int extent, const Fraction& fraction) {
    return fraction.onSave == Rounding::Nearest ? MulDiv(pixels, fraction.unit, extent)
                                                : MulDivInt(pixels, extent, fraction.unit);
}

}  // namespace

CPictureRect::CPictureRect(const Rect& area, Size size)
    : m_bounds(
          Rect::At({(area.left + area.right - size.width) / 2, (area.top + area.bottom - size.height) / 2}, size)) {}

int CPictureRect::Diagonal() const {
    return Saturate<int>(std::hypot(m_bounds.Width(), m_bounds.Height()));
}

int CPictureRect::XToFraction(int x, const Fraction& fraction) const {
    return ToFraction(x - m_bounds.left, m_bounds.Width(), fraction);
}

// Dialog rows grow downwards, so the bottom edge gives 0 and the top edge the whole unit.
int CPictureRect::YToFraction(int y, const Fraction& fraction) const {
    return ToFraction(m_bounds.bottom - y, m_bounds.Height(), fraction);
}

int CPictureRect::RadiusToFraction(int radius, const Fraction& fraction) const {
    return ToFraction(radius, Diagonal(), fraction);
}

int CPictureRect::FractionToX(int word, const Fraction& fraction) const {
    return m_bounds.left + MulDiv(word, m_bounds.Width(), fraction.unit);
}

int CPictureRect::FractionToY(int word, const Fraction& fraction) const {
    return m_bounds.bottom - MulDiv(word, m_bounds.Height(), fraction.unit);
}

int CPictureRect::FractionToRadius(int word, const Fraction& fraction) const {
    return MulDiv(word, Diagonal(), fraction.unit);
}

}  // namespace lumox::fx
