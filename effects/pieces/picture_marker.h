// A point on the preview that the user drags, with or without a circle around it whose rim sets a radius.
#pragma once

#include <functional>
#include <utility>

#include "effects/pieces/picture_overlay.h"

namespace lumox::fx {

struct MarkerOptions {
    Crosshair shape = kLargeCrosshair;
    Hiding hiding = Hiding::HidesAndLocks;
    // While it says no, nothing is drawn or dragged. The dialog invalidates the preview when the answer changes.
    std::function<bool()> isInUse;
    // After each step of a drag.
    std::function<void()> onMove;

    int* radius = nullptr;  // the dialog's member; null for no circle
    int minRadius = 0;      // that a drag can give
    std::function<bool()> hasRim;
    bool rimBeforeCentre = false;  // for a press that is within reach of both
};

class CPictureMarker : public CPictureOverlay {
public:
    // `centre` is the dialog's member, in its client area.
    CPictureMarker(CEffectDialogBase& dialog, Point& centre, MarkerOptions options = {})
        : CPictureOverlay(dialog, options.hiding), m_centre(centre), m_options(std::move(options)) {}

protected:
    enum Handle : int { Centre, Rim };

    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override;

private:
    bool IsInUse() const { return !m_options.isInUse || m_options.isInUse(); }
    bool HasRim() const { return m_options.radius && (!m_options.hasRim || m_options.hasRim()); }

    Point& m_centre;
    MarkerOptions m_options;
};

}  // namespace lumox::fx
