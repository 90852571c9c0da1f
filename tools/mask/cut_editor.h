// Drawing, moving and deleting cuts with the mouse.
//
// A press beside the cuts starts one. While the button is down the outline follows the mouse; while it is up a rubber
// band does, and the next press makes a corner. A double-click closes the outline. A press on a finished cut moves it,
// even in the middle of drawing another, and a double-click there deletes it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/ui/window.h"
#include "tools/mask/cutout_mask.h"
#include "tools/preview/picture_box.h"

namespace lumox::tools {

// It draws what is in progress straight into the window. Finished cuts are for the dialog to show.
class CCutEditor {
public:
    CCutEditor(CWnd& window, CPictureBox& picture, CutoutMask& mask)
        : m_window(window), m_picture(picture), m_mask(mask) {}

    bool IsMovingCut() const { return m_move.has_value(); }

    void OnLButtonDown(Point point);
    void OnMouseMove(Point point);
    void OnLButtonUp(Point point);
    void OnLButtonDblClk(Point point);
    // The button's release will not come.
    void OnCancelMode();
    // A cut that is being drawn stays.
    void ClearAllCuts();

private:
    struct Move {
        size_t cut;
        Point anchor;
    };

    bool IsDrawing() const { return !m_stroke.empty(); }
    Point Clamp(Point point) const;
    void PlaceCorner(Point point);
    void FollowMouse(CDC& dc, Point point);
    void CloseCut();
    void DeleteAt(Point point);
    void MoveCut(CDC& dc, Move& move, Point point);
    void DrawDragOutline(CDC& dc, const Cut& cut) const;
    void EndMove();

    CWnd& m_window;
    CPictureBox& m_picture;
    CutoutMask& m_mask;
    std::vector<Point> m_stroke;       // the vertices of the cut being drawn
    std::optional<Point> m_rubberEnd;  // while the button is up
    std::optional<Move> m_move;
};

}  // namespace lumox::tools
