// An overlay whose places are held in percent of the preview's area, from its left and its bottom edge.
#pragma once

#include "effects/pieces/picture_overlay.h"

namespace lumox::fx {

class CPercentOverlay : public CPictureOverlay {
public:
    explicit CPercentOverlay(CEffectDialogBase& dialog) : CPictureOverlay(dialog, Hiding::Never) {}

protected:
    // The squared distance below which the pointer is right on a handle; nearer than `IsNear` asks.
    static constexpr int kSquaredTightReach = 10;

    Point ToPixel(Point percent) const;
    Point ToPercent(Point pixel) const;
    // What a radius is a percentage of: a quarter of the area's diagonal.
    int ReferenceRadius() const;
};

}  // namespace lumox::fx
