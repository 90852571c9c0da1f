// What places a title on the preview: a centre and, for the circle style, a circle with a handle that sets the angle.
#pragma once

#include "effects/pieces/picture_overlay.h"

namespace lumox::fx {

// In pixels of the preview.
struct TitlePlacement {
    Point centre;  // in the dialog's client area
    int radius = 0;
    Point handleOffset;  // from the centre; zero stands for "not set"

    Point Handle() const { return centre + handleOffset; }
    // Puts a handle that is not set on the circle, up and to the right.
    void SupplyHandle();
};

class CTitleGuides : public CPictureOverlay {
public:
    // Both are the dialog's members; `style` is a `TitleStyle`.
    CTitleGuides(CEffectDialogBase& dialog, TitlePlacement& placement, const int& style)
        : CPictureOverlay(dialog, Hiding::Never), m_placement(placement), m_style(style) {}

    std::optional<Rect> BeginDrag(Point point) override;
    void EndDrag() override;

private:
    enum Handle : int { Rim, Centre, Angle };

    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override;

    bool HasCentre() const;
    bool HasCircle() const;
    void MoveRim(Point to);
    void MoveAngle(Point to);
    void ScaleHandleToRadius();

    TitlePlacement& m_placement;
    const int& m_style;
    int m_rimDragRadius = 0;  // when the drag began
    int m_lastDragX = 0;
};

}  // namespace lumox::fx
