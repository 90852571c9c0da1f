// The line on the preview that gives a gradient its direction and length. Either end can be dragged.
#pragma once

#include "effects/pieces/picture_overlay.h"

namespace lumox::fx {

class CGradientLine : public CPictureOverlay {
public:
    // Both points are the dialog's members, in its client area.
    CGradientLine(CEffectDialogBase& dialog, Point& from, Point& to)
        : CPictureOverlay(dialog), m_from(from), m_to(to) {}

private:
    enum Handle : int { From, To };

    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override { (handle == From ? m_from : m_to) = to; }

    Point& m_from;
    Point& m_to;
};

}  // namespace lumox::fx
