/*
 * Runs an effect's dialog on a private copy of its keyframes and hands them to the host only on
 * OK. `Edit` prepares the copy, and `OnInitDialog` places the picture and loads the first keyframe
 * into the members. From then on the cursor decides what is shown: moving it loads the settings
 * there, and a changed setting is stored there. The preview is one bitmap, filled by a render of
 * the clip, by a render with the effect, or by quick play's stored frames. Typed input is
 * committed through the pieces before an action that uses the settings.
 */
#include "effects/framework/effect_dialog_base.h"

#include <new>
#include <utility>

#include "controls/qrvctl.h"
#include "effects/framework/advanced_option_dialog.h"
#include "effects/framework/effect_error.h"
#include "effects/framework/effect_utils.h"
#include "imaging/dib_buffer.h"
#include "platform/ui/desktop.h"
#include "platform/ui/resources.h"
#include "rendershell/records/engine_records.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

constexpr int kPlaybackTimer = 1;
// Played frames follow each other at two a second.
constexpr Milliseconds kPlaybackInterval{500};
// The first frame is rendered only once the dialog is on the screen.
constexpr int kFirstRenderTimer = 2;
constexpr Milliseconds kFirstRenderDelay{50};

// The copy is made first, so that running out of memory leaves the effect as it was.
void CopyKeyframesToHost(QRV_FILTERS& effect, const KeyframeRecord& first) {
    KeyframeListPtr copy = CloneKeyframeChain(&first);
    FreeFilterLists(effect);
    // The host's record owns the copy from here on.
    effect.keyframes = copy.release();
}

// Effects that one dialog switches between share a help page.
EffectCode HelpTopic(EffectCode code) {
    // A range test, so it relies on the order of the enumerators: a code inserted between these
    // two would share their help page as well.
    if (code >= EffectCode::RadialSpinBlur && code <= EffectCode::GaussianBlur) return EffectCode::RadialSpinBlur;
    return code == EffectCode::PolarToRectangular ? EffectCode::RectangularToPolar : code;
}

}  // namespace

CEffectDialogBase::CEffectDialogBase(int templateId, CWnd* parent)
    : CDialog(templateId, parent), m_pScratch(new QRV_FILTERS), m_pClipboard(MakeKeyframe(kFirstPosition)) {
    // The scratch record needs a keyframe of its own, because `OnShowEffect` writes to it without
    // a test.
    m_pScratch->keyframes = MakeKeyframe(kFirstPosition).release();
    MapMessages(this, {
                          {MSN_TRACKPOS, &CEffectDialogBase::OnSliderMoved},
                          {MSN_ENDTRACK, &CEffectDialogBase::OnSliderReleased},
                          {MSN_KEYRELEASE, &CEffectDialogBase::OnSliderReleased},
                          {Clicked(IDC_SHOW_EFFECT), &CEffectDialogBase::OnShowEffect},
                          {Clicked(IDC_QUICK_PLAY), &CEffectDialogBase::OnQuickPlay},
                          {Clicked(IDC_KEYFRAMES), &CEffectDialogBase::OnKeyframesButton},
                          {Clicked(IDC_EFFECT_HELP), &CEffectDialogBase::OnHelp},
                          {Clicked(IDC_ADD_KEYFRAME), &CEffectDialogBase::OnAddKeyframe},
                          {Clicked(IDC_DELETE_KEYFRAME), &CEffectDialogBase::OnDeleteKeyframe},
                          {Clicked(IDC_ENABLE_DISABLE), &CEffectDialogBase::OnEnableDisable},
                          {Clicked(IDC_COPY_SETTINGS), &CEffectDialogBase::OnCopySettings},
                          {Clicked(IDC_PASTE_SETTINGS), &CEffectDialogBase::OnPasteSettings},
                          {Clicked(IDC_INTERPOLATION), &CEffectDialogBase::OnOption},
                      });
    MapCommand(Clicked(IDC_STEP_BACK), [this] { StepCursor(-1); });
    MapCommand(Clicked(IDC_STEP_FORWARD), [this] { StepCursor(1); });
}

// Returns true only when the dialog was accepted. After Cancel, or when the keyframes could not be
// made, `effect` is as it was.
bool CEffectDialogBase::Edit(QRV_FILTERS& effect, EffectCode code, const EditedClip& clip) {
    m_effectCode = code;
    m_clip = clip;
    if (!PrepareKeyframes(effect.keyframes) || DoModal() != IDOK) return false;
    CopyKeyframesToHost(effect, m_keys.First());
    // Takes the code from the member and not from the parameter, since the dialog may have
    // switched to another effect meanwhile.
    effect.code = m_effectCode;
    return true;
}

bool CEffectDialogBase::PrepareKeyframes(const KeyframeRecord* hostKeys) {
    try {
        if (hostKeys) {
            // A record filled with this dialog's defaults goes along with the host's keyframes.
            // `SetDefaults` is virtual, so this can't be done in the base constructor.
            const KeyframeListPtr neutral = MakeKeyframe(kFirstPosition);
            SetDefaults(*neutral);
            m_keys.CopyFrom(*hostKeys, *neutral);
        } else {
            m_keys.CreateDefaultKeyframes();
            for (KeyframeRecord& key : m_keys.Keyframes()) SetDefaults(key);
        }
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(EffectError::GenerateKeyframes);
        return false;
    }
}

void CEffectDialogBase::OnInitDialog() {
    const Rect area = GetPreviewRect();
    // The picture must be placed before the first load, as settings kept in pixels are converted
    // with its size and position.
    m_picture = CPictureRect(area, m_clip.PreviewSize(area.GetSize()));
    m_panel.Init(PositionSliderAnchor());
    LoadFromKeyframe(m_keys.First());
    InitControls();
    UpdatePanel();
}

void CEffectDialogBase::OnOK() {
    // A piece that refuses its typed input keeps the dialog open.
    if (m_pieces.Commit()) CDialog::OnOK();
}

// While the frames play, Esc stops them as Stop does instead of throwing every edit away. The progress window has
// just asked for Esc to cancel, so a press that comes a moment late finds the playback running.
LRESULT CEffectDialogBase::WindowProc(const Message& message) {
    if (message.id == WM_KEYDOWN && message.wParam == VK_ESCAPE && IsQuickPlaying()) {
        OnQuickPlay();
        return 0;
    }
    return CDialog::WindowProc(message);
}

bool CEffectDialogBase::OnCommand(Command command) {
    // The pieces are asked first, and a command that one of them takes goes no further.
    return m_pieces.OnCommand(command) || CDialog::OnCommand(command);
}

void CEffectDialogBase::OnTimer(int timerId) {
    if (timerId == kFirstRenderTimer) CreatePreview();
    if (timerId == kPlaybackTimer) ShowNextQuickPlayFrame();
}

void CEffectDialogBase::OnHelp() {
    ShowHelp("lumox.hlp>secwin", static_cast<int>(HelpTopic(m_effectCode)));
}

int CEffectDialogBase::PositionSliderAnchor() const {
    return IDC_PREVIEW;
}

// The preview

Rect CEffectDialogBase::GetPreviewRect() const {
    return GetDlgItemRect(IDC_PREVIEW);
}

void CEffectDialogBase::InvalidatePreview() {
    InvalidateRect(m_picture.Bounds(), false);
}

void CEffectDialogBase::OnPaint(CDC& dc) {
    // `std::exchange` returns the old flag while setting it, so only the first paint starts the
    // timer.
    if (!std::exchange(m_previewRequested, true)) SetTimer(kFirstRenderTimer, kFirstRenderDelay);
    // The order matters: the pieces lie on top of the picture.
    DrawPreview(dc);
    m_pieces.Paint(dc);
}

void CEffectDialogBase::DrawFramedPicture(CDC& dc, HGLOBAL frame) const {
    DrawFramedDib(dc, GetPreviewRect(), m_picture.Bounds(), frame);
}

void CEffectDialogBase::CreatePreview() {
    // The timer would repeat, but the bitmap is to be made once.
    KillTimer(kFirstRenderTimer);
    m_preview = AllocDib(m_picture.Bounds().GetSize());
    // After a failure the dialog stays usable without a preview: `RenderPreview` and
    // `OnShowEffect` both return early while there is no bitmap.
    if (!m_preview) ShowError(EffectError::InitializeImage);
    RenderPreview(nullptr);
}

// With a null `effect` the clip is rendered under its other effects only, and `OnClipRendered` is
// called.
void CEffectDialogBase::RenderPreview(QRV_FILTERS* effect) {
    if (!m_preview) return;
    const CWaitCursor wait;
    const int16_t result = m_clip.Render(m_preview, m_keys.Cursor(), effect, KeyPoll::On);
    if (!effect) OnClipRendered();
    InvalidatePreview();
    // A key taken during the render takes effect only now, when the render has returned and the
    // bitmap is no longer being written.
    if (result == kRenderFinished) SendCommand(IDOK);
    if (result == kRenderCancelled) SendCommand(IDCANCEL);
}

void CEffectDialogBase::OnShowEffect() {
    if (!m_preview || !m_pieces.Commit()) return;
    KeyframeRecord& key = *m_pScratch->keyframes;
    // The settings go into the scratch record, so a look at the effect adds no keyframe. Position,
    // state and mode are set afterwards, from the cursor and the list.
    Save(key, false, SaveTarget::Aside);
    key.position = static_cast<int16_t>(m_keys.Cursor());
    key.enabled = m_keys.IsEnabledAt(m_keys.Cursor()) ? 1 : 0;
    key.interpMode = m_keys.Mode();
    m_pScratch->code = m_effectCode;
    RenderPreview(m_pScratch.get());
}

// The cursor

void CEffectDialogBase::OnSliderMoved(int id, int position) {
    // While frames play, the timeline's thumb follows them, so its messages must not move the
    // cursor. Other sliders belong to the pieces.
    if (id != IDC_TIMELINE) {
        m_pieces.OnSliderMoved(id, position);
    } else if (!IsQuickPlaying()) {
        MoveCursor(position);
    }
}

void CEffectDialogBase::OnSliderReleased(int id, int position) {
    // Rendering waits for the release. During a drag only the cursor and its time readout follow,
    // which keeps the slider quick.
    if ((id != IDC_TIMELINE && id != IDC_POSITION) || IsQuickPlaying()) return;
    MoveCursor(position);
    ShowClipAtCursor();
}

void CEffectDialogBase::MoveCursor(int position) {
    // Compares addresses: the strip is redrawn only when the cursor has come to a different
    // current keyframe.
    const KeyframeRecord* before = &m_keys.Current();
    m_keys.MoveCursor(position);
    m_panel.ShowCursorTime();
    if (&m_keys.Current() != before) m_strip.Invalidate();
}

void CEffectDialogBase::StepCursor(int change) {
    if (IsQuickPlaying()) return;
    MoveCursor(m_keys.Cursor() + change);
    // Reads the cursor back from the list, so the thumb shows the position that the list took. A
    // step button does not move the thumb by itself.
    m_panel.SetThumb(m_keys.Cursor());
    ShowClipAtCursor();
}

void CEffectDialogBase::ShowClipAtCursor() {
    RenderPreview(nullptr);
    LoadSettingsAtCursor();
}

// Settings and keyframes

void CEffectDialogBase::LoadSettingsAtCursor() {
    // Without settings for this position the members keep their values, but the panel is still
    // brought up to date.
    if (const KeyframeListPtr settings = m_keys.SettingsAtCursor()) {
        LoadFromKeyframe(*settings);
        InitControls();
    }
    UpdatePanel();
}

void CEffectDialogBase::Save(KeyframeRecord& key, bool wholeList, SaveTarget target) {
    // `SaveToKeyframe` has no parameter for the target, so it is passed in a member, which is back
    // at `Origin` between saves.
    m_savingTo = target;
    SaveToKeyframe(key, wholeList);
    m_savingTo = SaveTarget::Origin;
}

void CEffectDialogBase::SaveIntoList(const std::function<void(KeyframeRecord&)>& save) {
    const SaveTarget target = m_savingTo;
    // The loop writes to the real keyframes, so a save aside must not count as one here. The old
    // target is put back for the rest of that save.
    if (target == SaveTarget::Aside) m_savingTo = SaveTarget::Origin;
    for (KeyframeRecord& key : m_keys.Keyframes()) save(key);
    m_savingTo = target;
}

void CEffectDialogBase::StoreAtCursor(SaveTarget target) {
    // Where nothing may be saved, the change stays in the members only.
    if (CanSaveAtCursor()) Save(m_keys.Current(), true, target);
    UpdateControlStates();
}

void CEffectDialogBase::UpdatePanel() {
    m_panel.UpdateKeyframeButtons(m_panelState);
    m_panel.UpdateDisabledLabel();
    m_strip.Invalidate();
    UpdateControlStates();
}

void CEffectDialogBase::OnAddKeyframe() {
    // Committed first, so that a number still being typed goes into the new keyframe.
    if (!m_pieces.Commit()) return;
    try {
        // A null result means that no keyframe was added, and nothing is saved.
        if (KeyframeRecord* key = m_keys.AddAtCursor()) Save(*key, true, SaveTarget::Keyframes);
    } catch (const std::bad_alloc&) {
        ShowError(EffectError::GenerateNewKeyframe);
    }
    UpdatePanel();
}

void CEffectDialogBase::OnDeleteKeyframe() {
    m_keys.DeleteAtCursor();
    UpdatePanel();
}

void CEffectDialogBase::OnEnableDisable() {
    m_keys.ToggleIntervalAtCursor();
    UpdatePanel();
}

void CEffectDialogBase::OnOption() {
    if (!m_pieces.Commit()) return;
    CAdvancedOptionDialog options(m_keys.Mode());
    if (options.DoModal() != IDOK) return;
    m_keys.SetMode(options.Mode());
    // The mode decides the values between keyframes, so those at the cursor are worked out again.
    LoadSettingsAtCursor();
}

void CEffectDialogBase::OnKeyframesButton() {
    const int cursorBefore = m_keys.Cursor();
    if (m_keys.KeyframesOn()) {
        // Asked only when keyframes are to be removed; anything but OK leaves them alone.
        if (MessageBox(LoadString(IDS_REMOVE_KEYFRAMES), {.buttons = MessageButtons::OkCancel}) != IDOK) return;
        m_keys.TurnKeyframesOff();
        // Each keyframe that remains takes the settings now shown in the dialog.
        for (KeyframeRecord& key : m_keys.Keyframes()) Save(key, true, SaveTarget::Keyframes);
    } else {
        m_keys.TurnKeyframesOn();
    }
    m_panel.ApplyLayout();
    UpdatePanel();
    // The clip is rendered again only if the switch has moved the cursor.
    if (m_keys.Cursor() != cursorBefore) RenderPreview(nullptr);
}

void CEffectDialogBase::OnCopySettings() {
    if (!m_pieces.Commit()) return;
    // Saved aside, so the clipboard record changes and the list does not.
    Save(*m_pClipboard, false, SaveTarget::Aside);
    m_panelState.pasteEnabled = true;
    UpdatePanel();
}

void CEffectDialogBase::OnPasteSettings() {
    // Until the first copy the clipboard holds no settings of the user's.
    if (!m_panelState.pasteEnabled) return;
    // The members are loaded first because the save reads them. The controls are refreshed last.
    LoadFromKeyframe(*m_pClipboard);
    StoreAtCursor(SaveTarget::Keyframes);
    InitControls();
}

// Quick play

void CEffectDialogBase::OnQuickPlay() {
    // The same button starts and stops. A successful start, or refused input, returns early; a
    // stop, or a start that failed, goes on to restore the cursor and the clip's own picture.
    if (IsQuickPlaying()) {
        StopQuickPlay();
    } else if (!m_pieces.Commit() || StartQuickPlay()) {
        return;
    }
    if (!m_keys.KeyframesOn()) MoveCursor(kFirstPosition);
    m_panel.SetThumb(m_keys.Cursor());
    ShowClipAtCursor();
}

bool CEffectDialogBase::StartQuickPlay() {
    // Renders the real list and not the scratch record, so the effect plays with its keyframes.
    QRV_FILTERS& effect = m_keys.Record();
    effect.code = m_effectCode;
    // Key polling is off, so Enter or Esc during these renders is not taken as an answer to the
    // dialog.
    const auto render = [&](DibView frame, int percent) { m_clip.Render(frame, percent, &effect, KeyPoll::Off); };
    // On failure neither the panel nor the timer has been touched.
    if (!m_quickPlay.RunQuickPlay(m_picture.Bounds().GetSize(), render)) return false;

    m_panelState.playing = true;
    SetTimer(kPlaybackTimer, kPlaybackInterval);
    UpdatePanel();
    return true;
}

void CEffectDialogBase::StopQuickPlay() {
    // The timer goes before the frames it shows.
    KillTimer(kPlaybackTimer);
    m_quickPlay.FreeQuickPlayFrames();
    m_panelState.playing = false;
}

void CEffectDialogBase::ShowNextQuickPlayFrame() {
    // A late tick after the stop finds no frames and does nothing.
    if (!m_quickPlay.HasFrames()) return;
    CQuickPlay::Frame& frame = m_quickPlay.NextFrame();
    m_panel.SetThumb(frame.percent);
    // Overwrites the clip's picture in the preview, which is why `OnQuickPlay` renders it again
    // after a stop.
    CDibBuffer(m_preview.Holder()).CopyFrom(CDibBuffer(frame.picture.Holder()));
    InvalidatePreview();
}

}  // namespace lumox::fx
