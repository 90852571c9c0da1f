// Something drawn over the preview's picture, with handles that the mouse can drag.
#pragma once

#include <optional>

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

// A ring with a cross through it, by their radii.
struct Crosshair {
    int ring = 0;
    int arm = 0;
};
inline constexpr Crosshair kSmallCrosshair{4, 6};
inline constexpr Crosshair kLargeCrosshair{8, 10};

void DrawCrosshair(CDC& dc, Point centre, Crosshair shape);
void DrawCircle(CDC& dc, Point centre, int radius);

int64_t SquaredDistance(Point a, Point b);
// Whether the pointer is close enough to take hold.
bool IsNear(Point pointer, Point handle);
bool IsOnRim(Point pointer, Point centre, int radius);

// What a double-click on the preview does to an overlay.
enum class Hiding { HidesAndLocks, HidesOnly, Never };

// A derived class says what it looks like, where its handles are, and what moving one does. While a handle is dragged
// the overlay is redrawn by inverting; when it is let go, the change is stored. Nothing is rendered.
class CPictureOverlay : public CDialogPiece {
public:
    explicit CPictureOverlay(CEffectDialogBase& dialog, Hiding hiding = Hiding::HidesAndLocks)
        : CDialogPiece(dialog), m_hiding(hiding) {}

    bool IsShown() const { return m_shown; }

    void Refresh() override;
    void Paint(CDC& dc) override;
    std::optional<int> CursorAt(Point point) const override;
    void OnLButtonDblClk(Point point) override;
    std::optional<Rect> BeginDrag(Point point) override;
    void DragTo(Point point) override;
    void EndDrag() override;

protected:
    // `dc` has its pen, a hollow brush, and is clipped to the picture.
    virtual void Draw(CDC& dc) const = 0;
    // Handles are numbered as the derived class likes.
    virtual std::optional<int> HandleAt(Point point) const = 0;
    // `to` lies on the picture or its edges.
    virtual void MoveHandle(int handle, Point to) = 0;

    std::optional<int> DraggedHandle() const { return m_draggedHandle; }

private:
    std::optional<int> ReachableHandleAt(Point point) const;
    void DrawClipped(CDC& dc) const;

    Hiding m_hiding;
    bool m_shown = true;
    std::optional<int> m_draggedHandle;
};

}  // namespace lumox::fx
