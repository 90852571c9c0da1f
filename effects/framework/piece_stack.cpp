/*
 * Shares out the events of a dialog among its pieces, which are kept in order from lowest to
 * topmost. Refreshing, painting and plain mouse events reach every piece from the bottom up, while
 * commands, slider moves, cursors and drags go to the first taker from the top down. A button
 * press may start a drag; the piece that takes it gets the mouse moves until EndDrag.
 */
#include "effects/framework/piece_stack.h"

#include <algorithm>
#include <utility>

namespace lumox::fx {

// Asks from the top down and stops at the first piece that accepts, so `takes` may act on a piece
// as well as test it. Null when none accepts.
template <class Takes>
CDialogPiece* CPieceStack::Topmost(Takes takes) const {
    const auto found = std::find_if(m_pieces.rbegin(), m_pieces.rend(), [&](auto* piece) { return takes(*piece); });
    return found == m_pieces.rend() ? nullptr : *found;
}

void CPieceStack::Refresh() const {
    for (CDialogPiece* piece : m_pieces) piece->Refresh();
}

void CPieceStack::Paint(CDC& dc) const {
    for (CDialogPiece* piece : m_pieces) {
        // Keeps one piece's changes to the drawing state from reaching the next.
        const CDC::SavedState saved(dc);
        piece->Paint(dc);
    }
}

bool CPieceStack::OnCommand(Command command) const {
    return Topmost([&](CDialogPiece& piece) { return piece.OnCommand(command); }) != nullptr;
}

bool CPieceStack::OnSliderMoved(int id, int position) const {
    return Topmost([&](CDialogPiece& piece) { return piece.OnSliderMoved(id, position); }) != nullptr;
}

bool CPieceStack::Commit() const {
    // Stops at the first piece that refuses, so those above it aren't asked. With no pieces the
    // result is true.
    return std::ranges::all_of(m_pieces, &CDialogPiece::Commit);
}

std::optional<int> CPieceStack::CursorAt(Point point) const {
    std::optional<int> cursor;
    Topmost([&](const CDialogPiece& piece) { return (cursor = piece.CursorAt(point)).has_value(); });
    return cursor;
}

void CPieceStack::OnLButtonDown(Point point) {
    // A drag whose button release never arrived is ended before a new one can start.
    EndDrag();
    for (CDialogPiece* piece : m_pieces) piece->OnLButtonDown(point);

    std::optional<Rect> bounds;
    // Each piece asked overwrites `bounds`, so it ends up holding the taker's rectangle, or
    // nothing if no piece took the drag.
    m_dragged = Topmost([&](CDialogPiece& piece) { return (bounds = piece.BeginDrag(point)).has_value(); });
    if (!bounds) return;
    m_window.SetCapture();
    m_window.ClipCursor(*bounds);
}

void CPieceStack::OnMouseMove(Point point) const {
    if (m_dragged) m_dragged->DragTo(point);
}

void CPieceStack::OnLButtonUp(Point point) {
    EndDrag();
    for (CDialogPiece* piece : m_pieces) piece->OnLButtonUp(point);
}

void CPieceStack::OnLButtonDblClk(Point point) const {
    for (CDialogPiece* piece : m_pieces) piece->OnLButtonDblClk(point);
}

void CPieceStack::EndDrag() {
    // Cleared first, so that a nested call, such as one caused by losing the capture, finds no
    // drag to end.
    CDialogPiece* dragged = std::exchange(m_dragged, nullptr);
    if (!dragged) return;
    CWnd::UnclipCursor();
    CWnd::ReleaseCapture();
    dragged->EndDrag();
}

}  // namespace lumox::fx
