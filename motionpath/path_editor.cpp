/*
 * Turns a press and the moves after it into changes of the path. `Grab` decides what was hit,
 * selects its node and notes the kind of target; `MoveTo` then applies each point to that target,
 * and `DrawBand` outlines it. The selection lives in the `EditedPath` shared with the dialog, so
 * `MoveTo` relies on a successful `Grab` before it and on nobody changing the selection in
 * between.
 */
#include "motionpath/path_editor.h"

#include <utility>

#include "motionpath/model/bezier.h"
#include "motionpath/model/path_commands.h"
#include "motionpath/model/screen.h"
#include "motionpath/path_drawing.h"
#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"
#include "platform/ui/desktop.h"

namespace lumox::anim {
namespace {

// With (30, 40) against a dragged (6, 8) the ratio is 50 / 10 = 5. A vector of no length would
// divide by zero; it gets the fixed ratio, as does any vector that lies along an axis, such as
// (10, 0).
float LengthRatio(Point other, Point dragged) {
    constexpr float kRatioOnAxis = 2;
    return dragged.x != 0 && dragged.y != 0 ? VectorLength(other) / VectorLength(dragged) : kRatioOnAxis;
}

}  // namespace

PathEditor::PathEditor(EditedPath& path, std::function<void()> onPicked)
    : m_path(path), m_onPicked(std::move(onPicked)) {}

bool PathEditor::Reaches(Point point) const {
    return m_path.EditRect().Inflated(kHitTolerance, kHitTolerance).Contains(point);
}

bool PathEditor::Grab(Point point) {
    if (!m_showPath) return false;
    // With Ctrl the press may be anywhere, even outside the area, and no pick is reported.
    if (IsKeyDown(VK_CONTROL)) {
        GrabPath(point);
        return true;
    }
    if (!Reaches(point)) return false;
    const bool grabbed = GrabNodeOrVector(point) || InsertNode(point);
    // The key is made current before the callback, which reads it. Both steps also run when
    // nothing was hit.
    m_path.SetCurrentKey(m_path.Selected());
    m_onPicked();
    return grabbed;
}

void PathEditor::GrabPath(Point point) {
    m_dragTarget = Target::WholePath;
    // Without a last point the first move has an offset of zero, so the path does not jump to the
    // pointer.
    m_lastPoint.reset();
    if (CPathNode* node = SegmentAt(point)) m_path.Select(*node);
}

bool PathEditor::GrabNodeOrVector(Point point) {
    for (CPathNode& node : Linked(&m_path.First())) {
        const auto isNear = [&](Point vector) { return PointNear(point, vector + node.position, kHitTolerance); };
        // Vectors are tried before their node, so one whose end lies on the node can still be
        // pulled out. The ratio is measured now and then held, since the drag changes both
        // lengths.
        if (isNear(node.in)) {
            m_dragTarget = Target::InVector;
            m_otherRatio = LengthRatio(node.out, node.in);
        } else if (isNear(node.out)) {
            m_dragTarget = Target::OutVector;
            m_otherRatio = LengthRatio(node.in, node.out);
        } else if (isNear({})) {
            m_dragTarget = Target::Node;
        } else {
            continue;
        }
        m_path.Select(node);
        return true;
    }
    return false;
}

bool PathEditor::InsertNode(Point point) {
    CPathNode* next = SegmentAt(point);
    if (!next) return false;
    // The new node follows the mouse until the button is released.
    m_dragTarget = Target::Node;
    if (m_path.InsertBefore(*next, point)) return true;
    ShowMessage("Can't insert addtional node. Adjust key frame percent and try again.");
    return false;
}

// Starting from the second node ensures that `prev` exists. The closing curve of a closed path is
// not searched, so no node can be inserted there.
CPathNode* PathEditor::SegmentAt(Point point) const {
    for (CPathNode& node : Linked(m_path.First().next)) {
        if (HitBezier(SegmentBetween(*node.prev, node), kSegmentSteps, point, kHitTolerance)) return &node;
    }
    return nullptr;
}

void PathEditor::MoveTo(Point point) {
    point = m_path.EditRect().Clamp(point);
    CPathNode& node = m_path.Selected();
    switch (m_dragTarget) {
        case Target::Node: MoveNode(node, point - node.position); break;
        case Target::InVector: DragVector(node.in, node.out, point); break;
        case Target::OutVector: DragVector(node.out, node.in, point); break;
        case Target::WholePath:
            // Steps to (10, 10) and then (14, 9) move the path by nothing and then by (4, -1).
            MovePath(m_path.First(), point - m_lastPoint.value_or(point));
            m_lastPoint = point;
            break;
    }
}

// A corner leaves the other vector alone. A smooth node turns it to the opposite side at the held
// ratio, so at 2 a dragged (10, -5) gives (-20, 10); otherwise it mirrors the dragged one at equal
// length.
void PathEditor::DragVector(Point16& dragged, Point16& other, Point point) const {
    const CPathNode& node = m_path.Selected();
    dragged = Point16::Saturated(point - node.position);
    if (StyleOf(node) == VectorStyle::Corner) return;
    const PointF opposite = PointF::From(dragged) * (IsSmooth(node) ? -m_otherRatio : -1);
    other = {Saturate<int16_t>(opposite.x), Saturate<int16_t>(opposite.y)};
}

void PathEditor::DrawBand(CDC& dc) const {
    dc.SetClip(m_path.EditRect());
    // Inverting twice restores the pixels, so drawing the same band again erases it.
    dc.SetROP2(RasterOp::Invert);
    dc.SetBrush(kHollowBrush);
    if (m_dragTarget == Target::WholePath) {
        DrawSegments(dc, m_path.First());
    } else {
        QRV_DrawPoint(dc, PointStyle::BothHandles, m_path.Selected());
        DrawLinesToNeighbours(dc, m_path.Selected());
    }
}

}  // namespace lumox::anim
