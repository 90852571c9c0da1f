// The spin button: an upper half that steps toward the maximum and a lower half that steps toward the minimum.
#pragma once

#include "controls/scroll_control.h"

namespace lumox::ctl {

// Its halves lie one above the other whatever its style, which only chooses the scroll message.
class SpinButton final : public ScrollControl {
public:
    using ScrollControl::ScrollControl;

private:
    enum class Half { None, Upper, Lower };

    void OnPaint(CDC& dc) const override;
    void OnPress(Point point) override;
    void OnMouseMove(Point point) override;
    void OnRelease() override;
    void OnCancelMode() override { ShowPressed(Half::None); }
    void OnRepeat() override;
    void OnPositionSet() override { SendScrollMessage(); }

    void DrawHalf(CDC& dc, Half half) const;
    Rect RectOf(Half half) const;
    int Direction() const { return m_pressed == Half::Upper ? 1 : -1; }
    void ShowPressed(Half half);

    Half m_pressed = Half::None;
    bool m_pointerOutside = false;
};

}  // namespace lumox::ctl
