/*
 * A press, a drag and a release edit the selected node's corners in place. Grab looks for a grip
 * under the mouse and keeps its corner index and kind; MoveTo, Drop and DrawBand work on that kept
 * pair, so a successful Grab has to come first.
 */
#include "animation/screen/corner_editor.h"

#include "animation/screen/screen_drawing.h"
#include "animation/screen/screen_patch.h"
#include "motionpath/path_drawing.h"

namespace lumox::anim {

Point CornerEditor::PlaceOf(size_t corner, Grip grip) const {
    const CQuadCorner& record = Corners()[corner];
    if (grip == Grip::Corner) return record.position;
    return HandleOf(record, grip == Grip::Vec1 ? record.vec1 : record.vec2);
}

bool CornerEditor::Grab(Point point) {
    const bool handlesCount = m_settings.edgeMode == EdgeMode::Curve || m_path.IsFullScreen();
    // Handles are tried before corners: a zero vector puts its handle right on the corner, and it
    // could not be pulled out if the corner won.
    for (const Grip grip : {Grip::Vec1, Grip::Vec2, Grip::Corner}) {
        if (grip != Grip::Corner && !handlesCount) continue;
        for (size_t corner = 0; corner < Corners().size(); ++corner) {
            if (!SquareAround(PlaceOf(corner, grip), kGripHalfSide).Contains(point)) continue;
            m_corner = corner;
            m_grip = grip;
            return true;
        }
    }
    return false;
}

void CornerEditor::MoveTo(Point point) {
    CQuadCorner& corner = Corners()[m_corner];
    if (m_grip == Grip::Corner) {
        corner.position = Point16::Saturated(point);
        return;
    }
    Point16& dragged = m_grip == Grip::Vec1 ? corner.vec1 : corner.vec2;
    Point16& other = m_grip == Grip::Vec1 ? corner.vec2 : corner.vec1;
    // This is the inverse of HandleOf: with the corner at (100, 100) and the mouse at (90, 120)
    // the vector is (10, -20), which puts the handle back at (90, 120).
    dragged = Point16::Saturated(corner.position - point);
    // Widening to Point before the negation lets -32768 become 32768, which then saturates to
    // 32767.
    if (m_settings.cornerStyles[m_corner] == VectorStyle::Symmetric) other = Point16::Saturated(-Point(dragged));
}

void CornerEditor::Drop(Point point) {
    if (m_grip == Grip::Corner) {
        MoveTo(point);
        if (m_settings.snapCorner && !m_path.IsFullScreen()) SnapCorner(Corners(), m_corner);
    } else {
        // MoveTo mirrors symmetric corners alone, so smooth ones are tied here, at the end of the
        // drag.
        TieCornerVectors(Corners(), m_settings.cornerStyles, VectorStyle::Symmetric);
        TieCornerVectors(Corners(), m_settings.cornerStyles, VectorStyle::Smooth);
    }
}

void CornerEditor::DrawBand(CDC& dc) const {
    dc.SetClip(m_path.EditRect());
    dc.SetPen({kCyan});
    // With this raster operation, drawing the same band twice restores the pixels beneath it.
    dc.SetROP2(RasterOp::NotXor);
    const auto at = [this](size_t corner) { return PlaceOf(corner, Grip::Corner); };
    if (m_grip == Grip::Corner) {
        dc.Polyline({at(CornerAboveOrBelow(m_corner)), at(m_corner), at(CornerBeside(m_corner))});
    } else {
        dc.Line(at(m_corner), PlaceOf(m_corner, m_grip));
    }
}

}  // namespace lumox::anim
