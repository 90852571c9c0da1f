/*
 * Draws a path's key frames as markers on a percent scale and lets an inner one be dragged along
 * it. Press remembers the key under the pointer, DragTo writes its new time into the path and
 * redraws the bar, and EndDrag forgets it.
 */
#include "motionpath/key_frame_bar.h"

namespace lumox::anim {
namespace {

constexpr int kBarLeft = 21;
constexpr int kPixelsPerPercent = 4;
constexpr int kMarkerSide = 5;

// Percent 0 lies at x 21, 50 at 221 and 100 at 421.
constexpr int XOf(int percent) {
    return kBarLeft + kPixelsPerPercent * percent;
}

}  // namespace

void KeyFrameBar::Draw(CDC& dc) const {
    const Rect bar{XOf(0), m_keyBarY - 1, XOf(100), m_keyBarY + 2};
    dc.FillRect(bar.Inflated(4, 2), kLightGrey);
    dc.FillRect(bar, kRed);
    for (const CPathNode& node : Linked(&m_path.First())) {
        dc.FillRect(Marker(node), &node == &m_path.CurrentKey() ? kBlue : kYellow);
    }
}

bool KeyFrameBar::Press(Point point) {
    m_dragKey = InnerKeyAt(point);
    return IsDragging();
}

Rect KeyFrameBar::DragRange() const {
    return {XOf(KeyPosition(*m_dragKey->prev)), m_keyBarY - kMarkerSide, XOf(KeyPosition(*m_dragKey->next)),
            m_keyBarY + kMarkerSide};
}

void KeyFrameBar::DragTo(CDC& dc, Point point) {
    // The division drops the remainder, so x 223 gives 202 / 4 = 50 percent. MoveKey then keeps
    // the key between its neighbours.
    EditedPath::MoveKey(*m_dragKey, (point.x - kBarLeft) / kPixelsPerPercent);
    Draw(dc);
}

Rect KeyFrameBar::Marker(const CPathNode& node) const {
    return Rect::At({XOf(KeyPosition(node)) - kMarkerSide / 2, m_keyBarY - kMarkerSide / 2},
                    {kMarkerSide, kMarkerSide});
}

CPathNode* KeyFrameBar::InnerKeyAt(Point point) const {
    for (CPathNode& node : Linked(&m_path.First())) {
        const Rect marker = Marker(node);
        // The marker's left column and top row do not count as a hit. Where markers overlap, the
        // earlier key on the path wins.
        if (IsInner(node) && marker.Contains(point) && point.x > marker.left && point.y > marker.top) return &node;
    }
    return nullptr;
}

}  // namespace lumox::anim
