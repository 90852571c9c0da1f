// Walks the pixels of a line segment, by Bresenham's method.
#pragma once

#include "platform/base/geometry.h"

namespace lumox {

enum class Axis { X, Y };

//     for (CLineStepper line(from, to); !line.Done(); line.Step()) Use(line.Position());
// Both end points are visited: `Done` becomes true with the step that is asked for after the last one.
class CLineStepper {
public:
    CLineStepper() = default;
    CLineStepper(Point from, Point to) { Init(from, to); }

    void Init(Point from, Point to);
    void InitReverse(Point to, Point from) { Init(from, to); }

    bool Done() const { return m_done; }
    Point Position() const { return m_position; }

    // Changes x or y, never both; of a diagonal move, the part along the shorter axis comes first.
    void Step() {
        if (!AtEnd() && !TryMinorMove()) MajorMove();
    }
    // Moves along the longer axis, and along the shorter one too when that is due.
    void StepDiagonal() {
        if (AtEnd()) return;
        TryMinorMove();
        MajorMove();
    }
    // Diagonal steps, until the coordinate on `axis` has changed or the walk is done.
    void StepAxis(Axis axis);
    void StepX() { StepAxis(Axis::X); }
    // To the last pixel of the current column (Axis::X) or row. It never ends the walk. The walk's count and error
    // are by then those of the pixel after it.
    void StepToRunEnd(Axis axis);

private:
    bool AtEnd() { return m_done = m_count >= m_major; }
    bool TryMinorMove() {
        if (m_error < 0) return false;
        m_position = m_position + m_minorStep;
        m_error -= 2 * m_major;
        return true;
    }
    void MajorMove() {
        m_position = m_position + m_majorStep;
        m_error += 2 * m_minor;
        ++m_count;
    }

    int m_major = 0;  // the segment's extent along its longer axis
    int m_minor = 0;
    Point m_majorStep;
    Point m_minorStep;
    int m_error = 0;
    int m_count = 0;  // moves made along the longer axis
    Point m_position;
    bool m_done = false;
};

}  // namespace lumox
