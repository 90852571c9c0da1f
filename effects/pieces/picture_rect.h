// Where the preview's picture lies in the dialog, and how its pixels map to the fractions that keyframes hold.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

namespace lumox::fx {

enum class Rounding { Truncate, Nearest };

// Keyframes hold places as fractions of the picture, so that they fit any size of preview. Effects differ in the form.
struct Fraction {
    int unit = INT16_MAX;  // stands for the whole width, height or diagonal
    Rounding onSave = Rounding::Truncate;
    // The limits of the stored word.
    int lowest = INT16_MIN;
    int highest = INT16_MAX;
};

// Fractions run from the left edge and from the bottom edge; a radius is a fraction of the diagonal. The way back to
// pixels always rounds: truncating both ways would move a point by a pixel on every visit.
class CPictureRect {
public:
    CPictureRect() = default;
    // A picture of `size` in the middle of `area`.
    CPictureRect(const Rect& area, Size size);

    const Rect& Bounds() const { return m_bounds; }
    // Where a point may be put: unlike a pixel, it may lie on the right and the bottom edge.
    Rect Reach() const { return {m_bounds.left, m_bounds.top, m_bounds.right + 1, m_bounds.bottom + 1}; }
    int Diagonal() const;

    int XToFraction(int x, const Fraction& fraction) const;
    int YToFraction(int y, const Fraction& fraction) const;
    int RadiusToFraction(int radius, const Fraction& fraction) const;
    int FractionToX(int word, const Fraction& fraction) const;
    int FractionToY(int word, const Fraction& fraction) const;
    int FractionToRadius(int word, const Fraction& fraction) const;

    // The pixel of the frame that shows at `point`; a frame's rows count from the bottom.
    Point ToFramePixel(Point point) const { return {point.x - m_bounds.left, m_bounds.bottom - 1 - point.y}; }

private:
    Rect m_bounds;
};

}  // namespace lumox::fx
