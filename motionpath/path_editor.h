// Edits a path with the mouse: drags a node or a control vector, inserts a node on a segment, and with Ctrl held
// moves the whole path.
#pragma once

#include <functional>
#include <optional>

#include "motionpath/edit_tool.h"
#include "motionpath/model/edited_path.h"

namespace lumox::anim {

// How far from a node, a vector's end or a segment a click still counts.
inline constexpr int kHitTolerance = 5;

class PathEditor final : public EditTool {
public:
    // `onPicked` runs after each plain press in the editing area, with the selected node's key frame made current.
    PathEditor(EditedPath& path, std::function<void()> onPicked);

    // A path that is not shown cannot be edited.
    bool IsPathShown() const { return m_showPath; }
    void ShowPath(bool show) { m_showPath = show; }
    bool IsMovingPath() const { return IsDragging() && m_dragTarget == Target::WholePath; }
    // Whether a click here is meant for the editing area.
    bool Reaches(Point point) const;

private:
    enum class Target { Node, InVector, OutVector, WholePath };

    bool Grab(Point point) override;
    void MoveTo(Point point) override;
    void DrawBand(CDC& dc) const override;

    void GrabPath(Point point);
    bool GrabNodeOrVector(Point point);
    bool InsertNode(Point point);
    // The node at the end of the first segment that passes near the point.
    CPathNode* SegmentAt(Point point) const;
    void DragVector(Point16& dragged, Point16& other, Point point) const;

    EditedPath& m_path;
    std::function<void()> m_onPicked;
    bool m_showPath = true;
    Target m_dragTarget = Target::Node;
    float m_otherRatio = 1;            // of a smooth node: the other vector's length to that of the one dragged
    std::optional<Point> m_lastPoint;  // of a path move, from its first step on
};

}  // namespace lumox::anim
