/*
 * Turns mouse, key and timer input into slider positions. A press on the thumb starts a drag that
 * OnMouseMove follows, while a press on the track or a movement key steps the position and starts
 * the repeat, which OnRelease or OnKeyUp stops. ReportMove tells the associate the position and
 * repaints.
 */
#include "controls/slider.h"

#include <utility>

#include "controls/slider_drawing.h"
#include "platform/ui/desktop.h"

namespace lumox::ctl {
namespace {

// Left raises the value and Right lowers it, although the thumb then goes the other way.
int StepOfKey(int key) {
    if (key == VK_PRIOR || key == VK_LEFT) return 1;
    return key == VK_NEXT || key == VK_RIGHT ? -1 : 0;
}

bool MovesSlider(int key) {
    return key == VK_HOME || key == VK_END || StepOfKey(key) != 0;
}

}  // namespace

void Slider::OnPaint(CDC& dc) const {
    DrawSlider(dc, Geometry(), m_window->HasFocus());
}

void Slider::ReportMove() const {
    NotifyPosition(MSN_TRACKPOS);
    Repaint();
}

void Slider::OnPress(Point point) {
    using Part = SliderGeometry::Part;
    m_window->SetCapture();
    const Part part = Geometry().HitTest(point);
    if (part == Part::Thumb) {
        m_dragging = true;
        Notify(MSN_BEGINTRACK, 0);
    } else {
        // After gives 1, Before gives -1 and None gives 0, which Step refuses, so no repeat
        // starts.
        m_pagingDirection = (part == Part::After) - (part == Part::Before);
        if (Step(m_pagingDirection)) {
            StartRepeat();
            ReportMove();
        }
    }
    m_window->SetFocus();
}

void Slider::OnMouseMove(Point point) {
    if (!m_dragging) return;
    const uint16_t value = Geometry().ValueAt(point);
    // Neighbouring pixels can map to the same value, so only a real change is reported.
    if (std::exchange(m_state.position, value) != value) ReportMove();
}

void Slider::OnRelease() {
    CWnd::ReleaseCapture();
    StopRepeat();
    m_dragging = false;
    m_pagingDirection = 0;
    NotifyPosition(MSN_ENDTRACK);
}

void Slider::OnRepeat() {
    // The key's release goes to whatever has the focus by then, so it would never stop this.
    if (m_pagingDirection == 0 && !m_window->HasFocus()) return StopRepeat();

    const int keyDirection = IsKeyDown(VK_PRIOR) ? 1 : IsKeyDown(VK_NEXT) ? -1 : 0;
    Step(m_pagingDirection != 0 ? m_pagingDirection : keyDirection);
    ReportMove();
}

void Slider::OnKeyDown(int key) {
    if (!MovesSlider(key)) return;
    if (key == VK_HOME) m_state.position = m_state.minimum;
    if (key == VK_END) m_state.position = m_state.maximum;
    // Home and End have a step of 0, so this leaves the position just set for them.
    Step(StepOfKey(key));
    StartRepeat();
    ReportMove();
}

void Slider::OnKeyUp(int key) {
    StopRepeat();
    // StopRepeat runs for any key, but the associate hears only of keys that move the slider.
    if (MovesSlider(key)) NotifyPosition(MSN_KEYRELEASE);
}

}  // namespace lumox::ctl
