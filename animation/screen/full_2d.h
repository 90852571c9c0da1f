// The full-screen editor of the screen animation dialog. It adds the selected node's screen, and the right button.
#pragma once

#include "animation/screen/anim_2d_dlg.h"
#include "motionpath/full_screen_window.h"

namespace lumox::anim {

class CFull2D final : public CFullScreenWindow {
public:
    explicit CFull2D(CAnim2DDlg& owner) : CFullScreenWindow(owner), m_dialog(owner) {}

private:
    void DrawOverlay(CDC& dc) override { m_dialog.DrawScreen(dc); }
    void OnRButtonDown(Point) override {
        m_dialog.OnEditCurve();
        Invalidate();
    }

    CAnim2DDlg& m_dialog;
};

}  // namespace lumox::anim
