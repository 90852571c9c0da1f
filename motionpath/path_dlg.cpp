// CPathDlg: opening and closing, painting, the mouse and the key frames. Its commands are in path_dlg_commands.cpp.
#include "motionpath/path_dlg.h"

#include "motionpath/model/screen.h"
#include "motionpath/options/node_style_dlg.h"
#include "motionpath/path_drawing.h"
#include "platform/base/numeric.h"
#include "platform/ui/window_dc.h"
#include "rendershell/rendershell.h"
#include "resources/pathanim/path_ids.h"

namespace lumox::anim {
namespace {

// A path that no file could hold either is taken for none at all. The host's own stays as it was until OK.
bool HasPathToEdit(const QRV_FILTERS& effect) {
    return effect.motionPath && IsSoundPath(*effect.motionPath);
}

// The result is a path apart from the host's, so editing it leaves the host's nodes alone. A newly
// made path gets `ResetScreen` on each node for the screen dialog, while one for cels stays as
// `NewDefaultPath` made it.
MotionPathPtr PathToEdit(const QRV_FILTERS& effect, PathKind kind) {
    if (HasPathToEdit(effect)) {
        // Only this path is edited, and the host's paths beside it are no part of what OK hands back.
        MotionPathPtr path = CloneMotionPath(effect.motionPath);
        path->nextPath = path->prevPath = nullptr;
        return path;
    }
    MotionPathPtr path = NewDefaultPath();
    if (kind == PathKind::Screen) std::ranges::for_each(Linked(path.get()), ResetScreen);
    return path;
}

}  // namespace

// The order of the members matters here. `m_newPath` has to look at the effect before
// `m_workingPath` puts a sound path into it, or it would be false even for a new path. `m_path`
// then works on the nodes that `m_workingPath` owns, and the editor and the key bar both share
// `m_path`.
CPathDlg::CPathDlg(const PathDialogTraits& traits, const AnimationContext& context)
    : CDialog(traits.templateId),
      m_traits(traits),
      m_context(context),
      m_clip(ClipTiming::Of(context.clipNode, traits.stillFrameRate)),
      m_newPath(!HasPathToEdit(context.effect)),
      m_workingPath(context.effect.motionPath, PathToEdit(context.effect, traits.kind)),
      m_path(*m_workingPath.Get(), traits.kind),
      m_editor(m_path, [this] { OnNodePicked(); }),
      m_keyBar(m_path),
      m_nodeFields(*this, traits.nodePosition, "Please enter value between -1000 and 1000!",
                   [this](Point position) { OnNodeTyped(position); }),
      m_quickPlay(*this, traits.quickPlay) {
    // The clip decides the times, so those that came with an existing path are overwritten.
    Header().startTime = m_clip.start;
    Header().endTime = m_clip.end;
    MapMessages(this, {
                          {Changed(traits.keySlider), &CPathDlg::OnKeyFrameSliderChange},
                          {Clicked(IDC_DELETE_KEY), &CPathDlg::OnDeleteKeyframe},
                          {Clicked(IDC_CLEAR_KEYS), &CPathDlg::OnClearAllKeyframes},
                          {Clicked(IDC_ENTER), &CPathDlg::OnEnter},
                          {Clicked(traits.quickPlay), &CPathDlg::OnQuickPlay},
                          {Clicked(traits.help), &CPathDlg::OnHelp},
                          {Clicked(traits.loadPath), &CPathDlg::OnLoadPath},
                          {Clicked(ID_SAVE_PATH), &CPathDlg::OnSavePath},
                          {Clicked(ID_PREFERENCE), &CPathDlg::OnPreference},
                          {Clicked(ID_GRAVITY_PATH), &CPathDlg::OnGravityPath},
                          {Clicked(ID_NO_MOTION), &CPathDlg::OnNoMotion},
                          {Clicked(traits.flipHorizontally), &CPathDlg::OnFlipHorizontal},
                          {Clicked(traits.flipVertically), &CPathDlg::OnFlipVertical},
                          {Clicked(traits.reversePath), &CPathDlg::OnReversePath},
                          {Clicked(traits.showCurve), &CPathDlg::OnShowCurve},
                          {Clicked(traits.fullScreen), &CPathDlg::OnFullScreen},
                      });
}

void CPathDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_keyBar.SetY(GetDlgItemRect(IDC_KEY_BAR).top);
    // Made here and not in the constructor, where the virtual call would not reach a derived
    // dialog's `MakeFullScreenWindow`.
    m_fullScreen = MakeFullScreenWindow();
    m_fullScreen->CreateFullScreen(*this);
    KeySlider().SetFocus();
    ShowTimes();
    Refresh();
}

// Playing ends before the dialog does. Nothing is handed to the effect here: that is left to
// `Commit`, which the owner calls after IDOK.
void CPathDlg::OnOK() {
    StopQuickPlay();
    CDialog::OnOK();
}

void CPathDlg::OnCancel() {
    StopQuickPlay();
    CDialog::OnCancel();
}

// `m_fullScreen` is null until `OnInitDialog` has made it, so a command that arrives earlier has
// to pass without it.
bool CPathDlg::OnCommand(Command command) {
    // The dialog can be brought to the front of the full screen, and none of its commands may see the doubled path.
    // `Changed` touches no coordinate, and also comes from the sliders that follow what is picked there.
    if (m_fullScreen && command.notification != Notification::Changed) m_fullScreen->Leave();
    return CDialog::OnCommand(command);
}

void CPathDlg::OnTimer(int timerId) {
    if (timerId == QuickPlay::kTimerId) m_quickPlay.ShowNextFrame();
}

void CPathDlg::RenderClip(int32_t time, DibView picture, const QRV_FILTERS* chain) const {
    // The renderer takes 16-bit sizes. A side of 40000 is passed as 32767 and does not wrap round
    // to a negative number.
    GLOBALRENDERSHELL(time, picture.Data(), &m_context.project, Saturate<int16_t>(picture.Width()),
                      Saturate<int16_t>(picture.Height()), m_context.clipNode.track, &m_context.clipNode, chain,
                      nullptr);
}

// Full screen works on doubled coordinates, which the fields must not show, so nothing is updated
// until the path is back to its own size.
void CPathDlg::Refresh() {
    if (m_path.IsFullScreen()) return;
    ShowCurrentKey();
    ShowSelectedNode();
    Invalidate(false);
}

void CPathDlg::ShowSelectedNode() {
    SetDlgItemInt(m_traits.nodeNumber, NodeNumber(Selected()));
    // This also sets the position that a typed one is later compared with.
    m_nodeFields.Show(Selected().position);
}

void CPathDlg::ShowTimes() {
    const PathHeader& header = Header();
    const int rate = m_context.project.framesPerSecond;
    SetDlgItemText(IDC_START_TIME, FormatTimeCode(header.startTime, rate));
    SetDlgItemText(IDC_END_TIME, FormatTimeCode(header.endTime, rate));
    SetDlgItemText(IDC_DURATION, FormatTimeCode(ClipTiming{header.startTime, header.endTime}.Span(), rate));
    KeySlider().SetValue(0);
}

// At 25 percent of a clip from 1000 to 5000 the time is 1000 + 4000 * 25 / 100 = 2000. The product
// is formed in 64 bits, because a span above some 21 million would overflow 32 bits once
// multiplied by 100.
void CPathDlg::ShowPosition(int percentId, int timeId, int percent) const {
    const int64_t start = Header().startTime;
    const auto time = Saturate<int32_t>(start + (Header().endTime - start) * percent / 100);
    SetDlgItemInt(percentId, percent);
    SetDlgItemText(timeId, FormatTimeCode(time, m_context.project.framesPerSecond));
}

// The position comes from the current key, not from the slider. With the key at 40 and the slider
// at 41 the fields say 40 and the icon is hidden.
void CPathDlg::ShowCurrentKey() const {
    const int position = KeyPosition(m_path.CurrentKey());
    ShowPosition(IDC_KEY_PERCENT, IDC_KEY_TIME, position);
    if (m_traits.keyIcon) GetDlgItem(*m_traits.keyIcon).ShowWindow(position == KeySlider().GetValue());
}

void CPathDlg::OnKeyFrameSliderChange() {
    const int percent = KeySlider().GetValue();
    ShowPosition(IDC_CURSOR_PERCENT, IDC_CURSOR_TIME, percent);
    // A drag works on whichever node is selected, so it is ended before a newly found key is
    // shown; otherwise it could go on with another node. Without a key here only the key's fields
    // and icon need an update.
    if (m_path.SeekKey(percent)) {
        CancelDrags();
        Refresh();
    } else {
        ShowCurrentKey();
    }
}

// The editor calls this after it has made the node's key current, so slider and current key agree
// again by the time `Refresh` compares them for the icon.
void CPathDlg::OnNodePicked() {
    KeySlider().SetValue(KeyPosition(Selected()));
    Refresh();
}

void CPathDlg::OnNodeTyped(Point position) {
    // `MoveNode` takes an offset: a node at (100, 100) for which (120, 80) is typed moves by (20,
    // -20).
    MoveNode(Selected(), position - Selected().position);
    Refresh();
}

void CPathDlg::OnPaint(CDC& dc) {
    // The dialog is repainted on the way back.
    if (m_path.IsFullScreen()) return;
    m_keyBar.Draw(dc);

    const CDC::SavedState saved(dc);
    dc.SetClip(kEditArea);
    // A playing frame takes the place of the picture, the path and the band.
    if (m_quickPlay.IsPlaying()) {
        m_quickPlay.Draw(dc);
        return;
    }
    DrawPicture(dc);
    DrawPath(dc);
    // The band is drawn by inverting pixels. A repaint in the middle of a drag wipes it out, so it
    // is put back last, or the next step would draw a stray band where it means to erase one.
    ActiveTool().InvertBand(dc);
}

void CPathDlg::DrawPath(CDC& dc) const {
    // The clip is lifted because the frame's right and bottom edges lie just outside `kEditArea`.
    // The state saved in `OnPaint` brings back the caller's clip afterwards.
    dc.SetClip(std::nullopt);
    dc.Draw3dRect({kEditArea.left, kEditArea.top, kEditArea.right + 1, kEditArea.bottom + 1}, kGrey, kWhite);
    dc.SetClip(kEditArea);
    DrawGuides(dc, kEditArea, kFrameArea);
    DrawShownPath(dc);
}

void CPathDlg::DrawShownPath(CDC& dc) const {
    if (m_editor.IsPathShown()) DrawMarkedPath(dc, m_path.First(), Selected(), m_prefs);
}

int CPathDlg::OnSetCursor(Point point) {
    return m_keyBar.IsOverInnerKey(point) ? IDC_KEY_CURSOR : int{IDC_ARROW};
}

void CPathDlg::OnLButtonDown(Point point) {
    m_fullScreen->Leave();
    if (m_quickPlay.IsPlaying() || ActiveTool().IsDragging()) return;
    // What was typed goes to the node that it was meant for, and the Delete key means a key frame again.
    if (dynamic_cast<CEdit*>(GetFocus())) KeySlider().SetFocus();
    if (m_keyBar.Press(point)) {
        SetCapture();
        SetCursor(IDC_KEY_CURSOR);
        // Keeps the pointer where the key may go; `CancelDrags` lifts this again.
        ClipCursor(m_keyBar.DragRange());
    } else {
        PressTool(*this, point);
    }
}

// The window is a parameter because the one that was pressed must get the capture, and that can be
// the full screen as well. A press that starts no drag takes no capture.
void CPathDlg::PressTool(CWnd& window, Point point) {
    ActiveTool().Press(point);
    if (ActiveTool().IsDragging()) window.SetCapture();
    if (m_editor.IsMovingPath()) window.SetCursor(IDC_MOVE_CURSOR);
}

void CPathDlg::OnMouseMove(Point point) {
    if (m_keyBar.IsDragging()) {
        // Each step draws straight into the window and rewrites only the fields concerned. The
        // full repaint waits for the button to come up.
        CClientDC dc(*this);
        m_keyBar.DragTo(dc, point);
        ShowCurrentKey();
    } else if (ActiveTool().IsDragging()) {
        CClientDC dc(*this);
        ActiveTool().DragPoint(dc, point);
        ShowSelectedNode();
    }
}

void CPathDlg::OnLButtonUp(Point point) {
    if (!m_keyBar.IsDragging() && !ActiveTool().IsDragging()) return;
    // The tool must get its release first, since `OnCancelMode` cancels whatever drag is left.
    ActiveTool().Release(point);
    OnCancelMode();
}

void CPathDlg::OnCancelMode() {
    CancelDrags();
    Refresh();
}

// Also called when nothing is being dragged, but not before `OnInitDialog`, as it needs
// `m_fullScreen`. The bar has to be asked before `EndDrag`, after which it no longer knows that
// the cursor was confined.
void CPathDlg::CancelDrags() {
    if (m_keyBar.IsDragging()) UnclipCursor();
    m_keyBar.EndDrag();
    ActiveTool().Cancel();
    if (HasCapture() || m_fullScreen->HasCapture()) ReleaseCapture();
}

void CPathDlg::OnLButtonDblClk(Point point) {
    if (m_quickPlay.IsPlaying() || !m_editor.Reaches(point)) return;
    // Nodes are tried in path order, so one near the point that comes before the selected node
    // gets its dialog first. Cancelling that dialog leaves its node selected, and the branch for
    // the old selection is then not reached.
    for (CPathNode& node : Linked(&m_path.First())) {
        if (PointNear(point, node.position, kHitTolerance)) {
            // With screens, Cancel leads on to a node that lies under this one.
            if (EditNodeStyle(node) || m_path.Kind() == PathKind::Cel) break;
        } else if (&node == &Selected() && EditSelectionStyleAt(point)) {
            break;
        }
    }
    // Needed after Cancel too, because opening the dialog has already changed the selection.
    Refresh();
}

// The node itself changes only in `ApplyTo`, so Cancel leaves its style as it was.
bool CPathDlg::EditNodeStyle(CPathNode& node) {
    m_path.Select(node);
    CNodeStyleDlg dialog(node, this);
    if (dialog.DoModal() != IDOK) return false;
    dialog.ApplyTo(node);
    return true;
}

}  // namespace lumox::anim
