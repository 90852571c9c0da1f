// What the left mouse button does in an editing area, be that a dialog's or the whole screen.
#pragma once

#include "platform/ui/dc.h"

namespace lumox::anim {

// A drag changes the path at once, but shows only as a rubber band: the area is repainted when it ends.
class EditTool {
public:
    EditTool() = default;
    EditTool(const EditTool&) = delete;
    EditTool& operator=(const EditTool&) = delete;
    virtual ~EditTool() = default;

    // May start a drag. Not during one.
    void Press(Point point);
    // These two do nothing unless a drag is going on.
    void DragPoint(CDC& dc, Point point);
    void Release(Point point);
    // Ends the drag where it is.
    void Cancel() { m_dragging = m_bandShown = false; }
    bool IsDragging() const { return m_dragging; }

    // Removes the rubber band, if there is one, or puts it back on what has just been painted.
    void InvertBand(CDC& dc) const;

protected:
    // Tells whether there was anything to take hold of.
    virtual bool Grab(Point point) = 0;
    virtual void MoveTo(Point point) = 0;
    virtual void Drop(Point) {}
    // Drawing it again must remove it.
    virtual void DrawBand(CDC& dc) const = 0;

private:
    bool m_dragging = false;
    bool m_bandShown = false;
};

}  // namespace lumox::anim
