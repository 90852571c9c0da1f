// The part of the picture that Pan-Zoom enlarges: moved by its centre, and sized by its corners.
#pragma once

#include "effects/pieces/picture_overlay.h"
#include "platform/base/geometry.h"

namespace lumox::fx {

// In the dialog's client area. Both corners belong to the rectangle.
struct ZoomSettings {
    Point lowerLeft;
    Point upperRight;
    int keepAspect = 1;
};

class CZoomRectangle : public CPictureOverlay {
public:
    // `zoom` is the dialog's member.
    CZoomRectangle(CEffectDialogBase& dialog, ZoomSettings& zoom) : CPictureOverlay(dialog), m_zoom(zoom) {}

    // The present shape becomes the one that corner drags keep. The end of a drag does the same.
    void RememberAspect();
    // Centres it, with sides of 1 / `divisor` of the picture's, and stores the change.
    void CoverMiddle(int divisor);

    void EndDrag() override;

private:
    enum Handle : int { Centre, UpperRight, LowerRight, UpperLeft, LowerLeft };

    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override;

    Rect Edges() const { return {m_zoom.lowerLeft.x, m_zoom.upperRight.y, m_zoom.upperRight.x, m_zoom.lowerLeft.y}; }
    void SetEdges(const Rect& edges);
    void PlaceAround(Point centre, Size half);
    void MoveCentre(Point to);
    void MoveCorner(int corner, Point to);

    ZoomSettings& m_zoom;
    float m_aspect = 1;  // height over width
};

}  // namespace lumox::fx
