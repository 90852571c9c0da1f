// The pieces of one dialog, and the sharing out of its painting, mouse and notifications among them.
#pragma once

#include <optional>
#include <vector>

#include "effects/framework/dialog_piece.h"
#include "platform/ui/window.h"

namespace lumox::fx {

// Each function is that of `CDialogPiece`, over all the pieces. It owns none of them.
class CPieceStack {
public:
    explicit CPieceStack(CWnd& window) : m_window(window) {}

    void Add(CDialogPiece& piece) { m_pieces.push_back(&piece); }

    void Refresh() const;
    void Paint(CDC& dc) const;
    bool OnCommand(Command command) const;
    bool OnSliderMoved(int id, int position) const;
    bool Commit() const;

    std::optional<int> CursorAt(Point point) const;
    void OnLButtonDown(Point point);
    void OnMouseMove(Point point) const;
    void OnLButtonUp(Point point);
    void OnLButtonDblClk(Point point) const;
    // Does nothing unless a piece is being dragged.
    void EndDrag();

private:
    template <class Takes>
    CDialogPiece* Topmost(Takes takes) const;

    CWnd& m_window;
    std::vector<CDialogPiece*> m_pieces;  // the lowest first
    CDialogPiece* m_dragged = nullptr;
};

}  // namespace lumox::fx
