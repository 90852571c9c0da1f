// CPathDlg: what its buttons and menu items do.
#include <utility>

#include "motionpath/model/path_commands.h"
#include "motionpath/options/gravity_path_dlg.h"
#include "motionpath/options/path_preference_dlg.h"
#include "motionpath/path_dlg.h"
#include "platform/base/user_hooks.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"

namespace lumox::anim {

// Drags end first because they hold on to the old path. The old times must be read before `Reset`,
// while `Header` still means the old path, and `Reset` must come before the move, which leaves
// `path` empty.
void CPathDlg::ReplacePath(MotionPathPtr path, Times times) {
    CancelDrags();
    if (times == Times::OfOldPath) {
        path->header->startTime = Header().startTime;
        path->header->endTime = Header().endTime;
    }
    m_path.Reset(*path);
    m_workingPath.Replace(std::move(path));
    ShowTimes();
    Refresh();
}

void CPathDlg::OnDeleteKeyframe() {
    CancelDrags();
    m_path.DeleteCurrentKey();
    Refresh();
}

void CPathDlg::OnClearAllKeyframes() {
    CancelDrags();
    m_path.ClearAllKeyframes();
    Refresh();
}

void CPathDlg::AddKeyAtSlider() {
    if (m_path.AddKeyAt(KeySlider().GetValue())) Refresh();
}

// Leaving an edit applies what was typed in it, so Enter confirms a coordinate and does not close
// the dialog.
void CPathDlg::OnEnter() {
    if (dynamic_cast<CEdit*>(GetFocus())) {
        NextDlgCtrl();
    } else {
        GetDlgItem(m_traits.enterGoesTo).SetFocus();
    }
}

// For the extension "abc" the filter is "Path file (*.abc)|*.abc||": the text shown, the pattern,
// and the end of the list. The result is empty when no file was chosen.
std::optional<std::string> CPathDlg::ChoosePathFile(bool save) const {
    const std::string extension(m_traits.fileExtension);
    return ChooseFile({.save = save,
                       .filter = "Path file (*." + extension + ")|*." + extension + "||",
                       .defaultExtension = extension});
}

void CPathDlg::OnLoadPath() {
    const auto fileName = ChoosePathFile(false);
    // `LoadPath` puts the new path in place itself, and a cancelled choice passes without a
    // message.
    if (fileName && !LoadPath(*fileName)) ShowMessage("Not valid file!");
}

void CPathDlg::OnSavePath() {
    const auto fileName = ChoosePathFile(true);
    if (fileName && !SavePath(*fileName)) ShowMessage("Fail to save the path file!");
}

void CPathDlg::OnPreference() {
    CPathPreferenceDlg dialog(m_prefs, Selected(), this);
    if (dialog.DoModal() != IDOK) return;
    m_prefs = dialog.Prefs();
    Refresh();
}

void CPathDlg::OnGravityPath() {
    CGravityPathDlg dialog(m_gravity, this);
    if (dialog.DoModal() != IDOK) return;
    // Kept so that the next opening starts from these settings. The generated path takes over the
    // start and end of the old one.
    m_gravity = dialog.Settings();
    ReplacePath(dialog.TakePath());
}

void CPathDlg::OnNoMotion() {
    CopyNodeToNext(Selected(), m_path.Kind());
    Refresh();
}

void CPathDlg::OnFlipHorizontal() {
    FlipPathHorizontally(m_path.First(), m_path.Kind());
    Refresh();
}

void CPathDlg::OnFlipVertical() {
    FlipPathVertically(m_path.First(), m_path.Kind());
    Refresh();
}

void CPathDlg::OnReversePath() {
    ReversePath(m_path.First(), m_path.Kind());
    Refresh();
}

// Hiding the path also stops the editor from taking presses, so this switches editing as well as
// drawing.
void CPathDlg::OnShowCurve() {
    m_editor.ShowPath(!m_editor.IsPathShown());
    GetMenu().CheckMenuItem(m_traits.showCurve, m_editor.IsPathShown());
    Refresh();
}

void CPathDlg::OnFullScreen() {
    // The frames of a quick play are drawn in the dialog, so it ends before the full screen takes
    // over.
    StopQuickPlay();
    m_fullScreen->Enter();
}

// The same button starts and stops. The recipe is prepared anew for each start, so it reflects the
// path as edited so far.
void CPathDlg::OnQuickPlay() {
    if (m_quickPlay.IsPlaying()) {
        StopQuickPlay();
    } else if (auto recipe = PrepareQuickPlay()) {
        m_quickPlay.Start(m_clip, std::move(*recipe));
    }
}

void CPathDlg::OnHelp() {
    ShowHelp("lumox.hlp", m_traits.helpContext);
}

}  // namespace lumox::anim
