// A 24-bit picture that a dialog shows, pixel for pixel, in one of its frame controls.
#pragma once

#include "platform/base/dib.h"
#include "platform/ui/dialog.h"

namespace lumox::tools {

class CPictureBox {
public:
    CPictureBox(CDialog& dialog, int frameId) : m_dialog(dialog), m_frameId(frameId) {}

    // Moves the frame to `rect` and makes a black picture of that size. When memory is short the frame stays empty.
    void Create(const Rect& rect) {
        m_dialog.GetDlgItem(m_frameId).MoveWindow(rect);
        m_dib = AllocDib(rect.GetSize());
    }

    Rect GetRect() const { return m_dialog.GetDlgItemRect(m_frameId); }
    // It may be empty.
    const GlobalBlock& Dib() const { return m_dib; }

    void Invalidate() { m_dialog.InvalidateRect(GetRect(), !m_dib); }
    void Paint(CDC& dc) const {
        if (m_dib) dc.DrawDib(GetRect(), m_dib);
    }

private:
    CDialog& m_dialog;
    int m_frameId;
    GlobalBlock m_dib;
};

}  // namespace lumox::tools
