// The line under the timeline that shows the keyframes and their intervals, and on which keyframes are dragged.
#pragma once

#include "effects/framework/dialog_piece.h"
#include "rendershell/records/filter_records.h"

namespace lumox::fx {

class CKeyframeStrip : public CDialogPiece {
public:
    using CDialogPiece::CDialogPiece;

    Rect GetTimelineRect() const;
    // The column that stands for a position.
    int PositionToX(int position) const;
    void Invalidate() const;
    // From then on it is neither drawn nor dragged.
    void Hide() { m_hidden = true; }

    void Paint(CDC& dc) override;
    std::optional<int> CursorAt(Point point) const override;
    std::optional<Rect> BeginDrag(Point point) override;
    void DragTo(Point point) override;
    void EndDrag() override;

private:
    int StripLeft() const;
    float PixelsPerPercent() const;
    Rect MarkerRect(const KeyframeRecord& key) const;
    Rect BandRect(int fromPosition, int toPosition) const;
    bool HitTestMarker(const KeyframeRecord& key, Point point) const;
    KeyframeRecord* DraggableKeyframeAt(Point point) const;

    bool m_hidden = false;
    int m_dragPosition = 0;  // names the dragged keyframe, which a key press could delete under the mouse
};

}  // namespace lumox::fx
