// A window that covers the screen, in which its owner's path is edited at twice the scale.
#pragma once

#include "platform/ui/window.h"

namespace lumox::anim {

class CPathDlg;

// It keeps no editing state: the path and the tools are its owner's.
class CFullScreenWindow : public CWnd {
public:
    explicit CFullScreenWindow(CPathDlg& owner) : m_owner(owner) {}

    void Enter();
    // Does nothing unless it is shown.
    void Leave();

protected:
    // Over the path, whether or not that is shown.
    virtual void DrawOverlay(CDC&) {}

private:
    void OnEraseBkgnd(CDC& dc) override;
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(Point point) override;
    void OnMouseMove(Point point) override;
    void OnLButtonUp(Point point) override;
    void OnCancelMode() override;
    void OnKeyDown(int key) override;
    void OnClose() override { Leave(); }

    CPathDlg& m_owner;
};

// The cel dialog's: it edits nothing but the path.
using CFullCell = CFullScreenWindow;

}  // namespace lumox::anim
