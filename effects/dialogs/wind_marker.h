// The marker whose bearing from the middle of the preview is the direction of the snow's wind.
#pragma once

#include "effects/pieces/picture_overlay.h"

namespace lumox::fx {

class CWindMarker : public CPictureOverlay {
public:
    // `direction` is the dialog's member: whole degrees, counter-clockwise from the right.
    CWindMarker(CEffectDialogBase& dialog, int readoutId, int& direction)
        : CPictureOverlay(dialog, Hiding::Never), m_readoutId(readoutId), m_direction(direction) {}

    void Refresh() override;

protected:
    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override;

private:
    int m_readoutId;
    int& m_direction;
    Point m_point;
};

}  // namespace lumox::fx
