// The box in which the shells of an automated firework burst. Two opposite corners can be dragged.
#pragma once

#include <array>

#include "effects/dialogs/percent_overlay.h"

namespace lumox::fx {

class CBurstBox : public CPercentOverlay {
public:
    // `corners` is the dialog's member.
    CBurstBox(CEffectDialogBase& dialog, std::array<Point, 2>& corners) : CPercentOverlay(dialog), m_corners(corners) {}

protected:
    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override { m_corners.at(handle) = ToPercent(to); }

private:
    std::array<Point, 2>& m_corners;
};

}  // namespace lumox::fx
