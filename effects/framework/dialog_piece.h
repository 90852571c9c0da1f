// A part of an effect dialog that looks after itself: a swatch, a marker, the controls of one setting.
#pragma once

#include <optional>

#include "platform/ui/dc.h"
#include "platform/ui/message_map.h"

namespace lumox::fx {

class CEffectDialogBase;

// A dialog only holds its pieces, as members: each joins the dialog when it is constructed, and is called from then on.
// Later pieces lie on top: they are painted last and asked first. Points are in the dialog's client area.
class CDialogPiece {
public:
    explicit CDialogPiece(CEffectDialogBase& dialog);
    CDialogPiece(const CDialogPiece&) = delete;
    CDialogPiece& operator=(const CDialogPiece&) = delete;
    virtual ~CDialogPiece() = default;

    // Shows the dialog's members afresh.
    virtual void Refresh() {}
    // Pen, brush and clipping need not be put back.
    virtual void Paint(CDC&) {}

    // Both tell whether the control was this piece's.
    virtual bool OnCommand(Command) { return false; }
    virtual bool OnSliderMoved(int /*id*/, int /*position*/) { return false; }
    // Stores what is still being typed, for a button that a key has pressed without taking the focus. False stops it.
    virtual bool Commit() { return true; }

    // The cursor, where the piece has one to show.
    virtual std::optional<int> CursorAt(Point) const { return std::nullopt; }
    virtual void OnLButtonDown(Point) {}
    virtual void OnLButtonUp(Point) {}
    virtual void OnLButtonDblClk(Point) {}

    // To start a drag at a press, returns the rectangle that the pointer is to stay in. The dialog holds the mouse.
    virtual std::optional<Rect> BeginDrag(Point) { return std::nullopt; }
    virtual void DragTo(Point) {}
    // The button was released, or the mouse was taken away.
    virtual void EndDrag() {}

protected:
    CEffectDialogBase& m_dialog;
};

}  // namespace lumox::fx
