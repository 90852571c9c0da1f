/*
 * Sets up and advances an integer walk in which the longer axis moves once per count, and the sign
 * of the error decides when the shorter axis moves too.
 */
#include "imaging/line_stepper.h"

#include <cstdlib>
#include <utility>

namespace lumox {
namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

int Point::*Coordinate(Axis axis) {
    return axis == Axis::X ? &Point::x : &Point::y;
}

}  // namespace

void CLineStepper::Init(Point from, Point to) {
    const Point delta = to - from;
    m_major = std::abs(delta.x);
    m_minor = std::abs(delta.y);
    m_majorStep = {Sign(delta.x), 0};
    m_minorStep = {0, Sign(delta.y)};
    if (m_minor > m_major) {
        std::swap(m_major, m_minor);
        std::swap(m_majorStep, m_minorStep);
    }
    // From (0, 0) to (5, 2) the error starts at 4 - 5 = -1, so the first move is along x alone. It
    // raises the error to 3, which makes a move in y due.
    m_error = 2 * m_minor - m_major;
    m_count = 0;
    m_position = from;
    m_done = false;
}

void CLineStepper::StepAxis(Axis axis) {
    const auto coordinate = Coordinate(axis);
    const int start = m_position.*coordinate;
    do {
        StepDiagonal();
    } while (!m_done && m_position.*coordinate == start);
}

void CLineStepper::StepToRunEnd(Axis axis) {
    const Point start = m_position;
    StepAxis(axis);
    // The walk ended within the run, so the position is already its last pixel. The count stays at
    // its limit, and the next step sets the flag again.
    if (std::exchange(m_done, false)) return;

    const auto across = Coordinate(axis);
    const auto along = Coordinate(axis == Axis::X ? Axis::Y : Axis::X);
    m_position.*across = start.*across;
    m_position.*along -= (m_majorStep + m_minorStep).*along;
}

}  // namespace lumox
