/*
 * Connects the preview, the cut editor and the animated outlines. Mouse events go to the editor,
 * and after those that can add or remove a cut, or begin or end a move, `FollowCuts` brings the
 * buttons and the timer into line with the result. The timer draws the outlines straight into the
 * window, over the picture. Saving renders the mask over the preview's rectangle and passes it on
 * as a still image.
 */
#include "tools/mask/cutout_mask_dialog.h"

#include <utility>

#include "platform/media/still_image.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_dc.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {
namespace {

constexpr int kAntsTimer = 1;
constexpr Milliseconds kAntsInterval{100};

}  // namespace

CCutoutMaskDialog::CCutoutMaskDialog(const EditedClip& clip, CWnd* parent)
    : CDialog(IDD_CUTOUT_MASK, parent),
      m_clip(clip),
      m_preview(*this, IDC_MASK_PREVIEW),
      m_frameSlider(*this, [this](int position) { FetchFrame(position); }),
      m_editor(*this, m_preview, m_mask) {
    MapMessages(this, {
                          {Clicked(IDC_REVERSE), &CCutoutMaskDialog::OnReverse},
                          {Clicked(IDC_CLEAR_CUTS), &CCutoutMaskDialog::OnClearAllCuts},
                          {Clicked(IDC_SAVE_MASK), &CCutoutMaskDialog::OnSave},
                      });
    MapCommand(Clicked(IDC_TOOL_HELP), [] { ShowHelp(kHelpFile, IDH_CUTOUT_MASK); });
}

void CCutoutMaskDialog::OnInitDialog() {
    m_frameSlider.Init();
    // The preview has to be created before the first fetch, which renders into its bitmap.
    m_preview.Create(m_clip.FitInto(m_preview.GetRect()));
    FetchFrame(0);
    // There are no cuts yet, so this disables the three buttons.
    FollowCuts();
}

void CCutoutMaskDialog::OnTimer(int) {
    CClientDC dc(*this);
    m_ants.DrawCutOutlines(dc, m_mask, m_preview.GetRect());
}

int CCutoutMaskDialog::OnSetCursor(Point point) {
    // The editor ignores presses outside the picture, so a part of a cut that was dragged out
    // there gets no move cursor either.
    if (m_preview.GetRect().Contains(point) && m_mask.CutAt(point)) return IDC_MOVE_CURSOR;
    return CDialog::OnSetCursor(point);
}

void CCutoutMaskDialog::OnLButtonDown(Point point) {
    m_editor.OnLButtonDown(point);
    FollowCuts();
}

void CCutoutMaskDialog::OnLButtonUp(Point point) {
    m_editor.OnLButtonUp(point);
    FollowCuts();
}

void CCutoutMaskDialog::OnLButtonDblClk(Point point) {
    m_editor.OnLButtonDblClk(point);
    FollowCuts();
}

void CCutoutMaskDialog::OnCancelMode() {
    m_editor.OnCancelMode();
    FollowCuts();
}

void CCutoutMaskDialog::OnReverse() {
    m_mask.ToggleReverse();
    // Repainting takes away the outline along the picture's edge once the mask is no longer
    // reversed.
    m_preview.Invalidate();
}

void CCutoutMaskDialog::OnClearAllCuts() {
    m_editor.ClearAllCuts();
    FollowCuts();
}

void CCutoutMaskDialog::OnSave() {
    // Stops the outlines while the file dialog is open; `FollowCuts` starts them again afterwards,
    // whether or not a file was chosen.
    Animate(false);
    const auto path = ChooseFile(
        {.save = true, .title = LoadString(IDS_SAVE_MASK_TITLE), .filter = "*.bmp|*.bmp||", .defaultExtension = "bmp"});
    // Cancelling leaves `path` empty, which skips both the saving and the message.
    if (path && !SaveMask(*path)) MessageBox(LoadString(IDS_BAD_FILE_NAME));
    FollowCuts();
}

void CCutoutMaskDialog::FetchFrame(int position) {
    if (m_preview.Dib()) m_clip.Render(m_preview.Dib(), position);
    m_preview.Invalidate();
}

bool CCutoutMaskDialog::SaveMask(std::string_view path) const {
    const CWaitCursor wait;
    const auto picture = StillImage::Adopt(m_mask.Render(m_preview.GetRect()));
    // False when there is no picture to save as well as when the writing fails, so `OnSave` shows
    // the same message for both.
    return picture && picture->Save(path);
}

void CCutoutMaskDialog::FollowCuts() {
    EnableDlgItems({IDC_REVERSE, IDC_CLEAR_CUTS, IDC_SAVE_MASK}, !m_mask.IsEmpty());
    // The ants would spoil the inverted outline of a cut on the move.
    Animate(!m_mask.IsEmpty() && !m_editor.IsMovingCut());
}

void CCutoutMaskDialog::Animate(bool animate) {
    // `FollowCuts` asks for the same state again and again. Setting a running timer anew would
    // restart its interval, so only a real change gets through.
    if (std::exchange(m_animating, animate) == animate) return;
    if (animate) {
        SetTimer(kAntsTimer, kAntsInterval);
    } else {
        KillTimer(kAntsTimer);
    }
}

}  // namespace lumox::tools
