// The bar under a dialog's editing area that shows the key frames, along which the inner ones can be dragged.
#pragma once

#include "motionpath/model/edited_path.h"
#include "platform/ui/dc.h"

namespace lumox::anim {

class KeyFrameBar {
public:
    explicit KeyFrameBar(const EditedPath& path) : m_path(path) {}

    void SetY(int y) { m_keyBarY = y; }
    void Draw(CDC& dc) const;
    bool IsOverInnerKey(Point point) const { return InnerKeyAt(point) != nullptr; }

    // Tells whether a drag has started.
    bool Press(Point point);
    bool IsDragging() const { return m_dragKey != nullptr; }
    // These two need a drag. The pointer belongs in `DragRange`, between the neighbouring key frames.
    Rect DragRange() const;
    void DragTo(CDC& dc, Point point);
    void EndDrag() { m_dragKey = nullptr; }

private:
    Rect Marker(const CPathNode& node) const;
    CPathNode* InnerKeyAt(Point point) const;

    const EditedPath& m_path;
    int m_keyBarY = 0;
    CPathNode* m_dragKey = nullptr;
};

}  // namespace lumox::anim
