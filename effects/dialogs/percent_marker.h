// The centre of a burst or a prism, with or without a circle around it.
#pragma once

#include "effects/dialogs/percent_overlay.h"

namespace lumox::fx {

struct PercentMarkerOptions {
    Crosshair shape;
    int* size = nullptr;  // the dialog's member, in percent of the reference radius; null for no circle
    bool isFixed = false;
    // The cursor changes only right on the centre, although a press takes it from further away.
    bool hasTightCursor = false;
};

class CPercentMarker : public CPercentOverlay {
public:
    // `centre` is the dialog's member.
    CPercentMarker(CEffectDialogBase& dialog, Point& centre, const PercentMarkerOptions& options)
        : CPercentOverlay(dialog), m_centre(centre), m_options(options) {}

    std::optional<int> CursorAt(Point point) const override;

protected:
    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override;

private:
    enum Handle : int { Centre, Rim };

    int Radius() const { return *m_options.size * ReferenceRadius() / 100; }

    Point& m_centre;
    PercentMarkerOptions m_options;
};

}  // namespace lumox::fx
