// The "Rotation" group: a slider for whole turns, one for degrees, and their readouts.
#pragma once

#include <functional>

#include "motionpath/model/transform.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

// The readouts follow a slider as it moves. The new angle is applied when the slider is let go.
class RotationControls {
public:
    RotationControls(CDialog& dialog, std::function<void(float radians)> apply);
    RotationControls(const RotationControls&) = delete;
    RotationControls& operator=(const RotationControls&) = delete;

    void ShowRotation(float radians);

private:
    void OnDegreesSliderChange();
    void OnTurnsSliderChange();
    void ApplyRotation();
    void SlideTo(int turns, int degrees);
    void ShowReadouts() const;

    CDialog& m_dialog;
    std::function<void(float radians)> m_apply;
    Rotation m_shown;
    Rotation m_slid;
    bool m_placingSliders = false;  // they report that too, and their steps are coarser than the angle
};

}  // namespace lumox::anim
