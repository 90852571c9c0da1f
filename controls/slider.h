// How the slider takes the mouse and the keys.
#pragma once

#include "controls/scroll_control.h"
#include "controls/slider_geometry.h"

namespace lumox::ctl {

class Slider final : public ScrollControl {
public:
    using ScrollControl::ScrollControl;

private:
    void OnPaint(CDC& dc) const override;
    void OnPress(Point point) override;
    void OnMouseMove(Point point) override;
    void OnRelease() override;
    void OnCancelMode() override { m_pagingDirection = 0; }
    void OnRepeat() override;
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;
    void OnPositionSet() override { ReportMove(); }

    SliderGeometry Geometry() const { return {m_window->GetClientRect().GetSize(), m_state}; }
    void ReportMove() const;

    bool m_dragging = false;
    int m_pagingDirection = 0;  // -1 or 1 while the track is held
};

}  // namespace lumox::ctl
