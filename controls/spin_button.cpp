/*
 * Draws and runs a button whose pressed half sets the direction of each step. OnPress records the
 * half, steps once and starts the repeat; OnRepeat steps on until OnRelease or a cancel. Moving
 * the pointer off the half changes only its look, not the repeat.
 */
#include "controls/spin_button.h"

#include <utility>

namespace lumox::ctl {

// The dividing line belongs to both.
Rect SpinButton::RectOf(Half half) const {
    Rect rect = m_window->GetClientRect();
    if (half == Half::Upper) {
        // With the centre at row 20, the upper half ends at bottom 21 and the lower starts at 20,
        // so both hold row 20.
        rect.bottom = rect.Center().y + 1;
    } else {
        rect.top = rect.Center().y;
    }
    return rect;
}

void SpinButton::OnPaint(CDC& dc) const {
    const Rect client = m_window->GetClientRect();
    dc.SetBrush({kLightGrey});
    dc.Rectangle(client);
    dc.Line({0, client.Center().y}, {client.right, client.Center().y});
    DrawHalf(dc, Half::Upper);
    DrawHalf(dc, Half::Lower);
}

void SpinButton::DrawHalf(CDC& dc, Half half) const {
    const bool sunken = half == m_pressed && !m_pointerOutside;
    const Rect box = RectOf(half);
    const int x0 = box.left + 1;
    const int y0 = box.top + 1;
    const int x1 = box.right - 2;
    const int y1 = box.bottom - 2;
    dc.SetPen({kGrey});
    if (sunken) {
        dc.Polyline({{x0, y1}, {x0, y0}, {x1 + 1, y0}});
    } else {
        dc.Polyline({{x0, y1}, {x1, y1}, {x1, y0 - 1}});
        dc.SetPen({kWhite});
        dc.Polyline({{x0, y1 - 1}, {x0, y0}, {x1, y0}});
    }

    const Point middle = m_window->GetClientRect().Center();
    // Half the centre's height is a quarter of the client's: with the centre at 20, the arrows sit
    // at 10 and 30, moved by one pixel while sunken.
    const Point center = Point{middle.x, box.top + middle.y / 2} + (sunken ? Point{1, 1} : Point{});
    const int tip = half == Half::Upper ? -2 : 1;
    const int foot = half == Half::Upper ? 1 : -2;
    dc.SetPen({kBlack});
    dc.SetBrush({kBlack});
    dc.Polygon({center + Point{0, tip}, center + Point{-3, foot}, center + Point{3, foot}});
}

void SpinButton::ShowPressed(Half half) {
    m_pressed = half;
    m_pointerOutside = false;
    Repaint();
}

void SpinButton::OnPress(Point point) {
    // Must come before Step, since Direction reads the half recorded here.
    ShowPressed(point.y > m_window->GetClientRect().Center().y ? Half::Lower : Half::Upper);
    if (!Step(Direction())) return;
    m_window->SetCapture();
    StartRepeat();
    NotifyPosition(MSN_BEGINTRACK);
    m_window->SetFocus();
}

void SpinButton::OnMouseMove(Point point) {
    if (m_pressed == Half::None) return;
    const bool outside = !RectOf(m_pressed).Contains(point);
    if (std::exchange(m_pointerOutside, outside) != outside) Repaint();
}

void SpinButton::OnRelease() {
    StopRepeat();
    CWnd::ReleaseCapture();
    ShowPressed(Half::None);
}

void SpinButton::OnRepeat() {
    Step(Direction());
    // Sent on each repeat, even when Step was refused at the end of the range.
    NotifyPosition(MSN_BEGINTRACK);
    Repaint();
}

}  // namespace lumox::ctl
