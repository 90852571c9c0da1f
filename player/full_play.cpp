/*
 * Paints the clip over a black window and sends Esc through the same close path, which hides the
 * window before running the callback.
 */
#include "player/full_play.h"

namespace lumox::player {

void CFullPlay::OnEraseBkgnd(CDC& dc) {
    dc.FillRect(GetClientRect(), kBlack);
}

void CFullPlay::OnPaint(CDC& dc) {
    m_clip.Paint(dc, GetClientRect());
}

void CFullPlay::OnKeyDown(int key) {
    if (key == VK_ESCAPE) OnClose();
}

void CFullPlay::OnClose() {
    ShowWindow(false);
    m_onLeave();
}

}  // namespace lumox::player
