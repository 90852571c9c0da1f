#include "effects/framework/quick_play_progress_dialog.h"

#include "imaging/pixel_math.h"
#include "platform/base/text.h"
#include "platform/base/user_hooks.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/quick_play.h"

namespace lumox::fx {

CQuickPlayProgressDialog::CQuickPlayProgressDialog(CWnd* parent) : CDialog(IDD_QUICK_PLAY_PROGRESS, parent) {
    Create();
    SetDlgItemText(IDC_PROGRESS_HINT, LoadString(IDS_PRESS_ESC));
    // On the screen at once, before the first frame takes its time. A key that is waiting by then is dropped.
    DrawProgress(0);
}

CQuickPlayProgressDialog::~CQuickPlayProgressDialog() {
    DestroyWindow();
}

bool CQuickPlayProgressDialog::DrawProgress(int percent) {
    m_percent = percent;
    Invalidate(false);
    UpdateWindow();

    if (PollKeyDown() != VK_ESCAPE) return true;
    // The repeats of a held Esc would go on to cancel the effect's dialog.
    while (PollKeyDown()) continue;
    return false;
}

bool CQuickPlayProgressDialog::DrawProgressFraction(float fraction) {
    return DrawProgress(RoundToInt(fraction * 100));
}

void CQuickPlayProgressDialog::OnPaint(CDC& dc) {
    const Rect bar = GetDlgItemRect(IDC_PROGRESS_BAR);
    dc.Draw3dRect(bar.Inflated(5, 5), kWhite, kGrey);
    dc.Draw3dRect(bar.Inflated(1, 1), kGrey, kWhite);

    const auto drawPart = [&](int left, int right, COLORREF text, COLORREF background) {
        const CDC::SavedState saved(dc);
        dc.SetClip(Rect{left, bar.top, right, bar.bottom});
        dc.FillRect(bar, background);
        dc.TextOut({bar.Center().x - 10, bar.top}, Format("%d%%", m_percent), {text});
    };
    const int edge = bar.left + bar.Width() * m_percent / 100;
    drawPart(bar.left, edge, kWhite, kRed);
    drawPart(edge, bar.right, kBlack, kWhite);
}

}  // namespace lumox::fx
