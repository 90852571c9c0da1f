#include "effects/framework/keyframe_panel.h"

#include <array>

#include "controls/qrvctl.h"
#include "effects/framework/effect_utils.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

constexpr int kSpacing = 10;

constexpr std::array<int, 3> kPositionControls = {IDC_STEP_BACK, IDC_POSITION, IDC_STEP_FORWARD};
constexpr std::array<int, 12> kPanelLabels = {
    IDC_SEPARATOR,        IDC_PANEL_TITLE, IDC_CURSOR_LABEL,   IDC_CURSOR_TIME, IDC_CURSOR_PERCENT, IDC_CURSOR_UNIT,
    IDC_START_TIME_LABEL, IDC_START_TIME,  IDC_END_TIME_LABEL, IDC_END_TIME,    IDC_DURATION_LABEL, IDC_DURATION};

}  // namespace

void CKeyframePanel::Init(int anchorId) {
    m_btnLeft.SubclassDlgItem(IDC_STEP_BACK, m_dialog);
    m_btnRight.SubclassDlgItem(IDC_STEP_FORWARD, m_dialog);
    m_fullHeight = m_dialog.GetClientRect().Height();
    m_rcOk = m_dialog.GetDlgItemRect(IDOK);
    m_rcCancel = m_dialog.GetDlgItemRect(IDCANCEL);

    ShowTime(IDC_START_TIME, m_clip.Start());
    ShowTime(IDC_END_TIME, m_clip.End());
    ShowTime(IDC_DURATION, m_clip.Duration());
    for (const int id : {IDC_TIMELINE, IDC_POSITION}) {
        MSDWRANGESET(m_dialog.GetDlgItem(id).Handle(), kFirstPosition, kLastPosition);
    }
    PlacePositionSlider(anchorId);
    ApplyLayout();
}

void CKeyframePanel::ApplyLayout() {
    const bool on = m_keys.KeyframesOn();
    m_dialog.ShowDlgItems(kPanelLabels, on);
    m_dialog.EnableDlgItems({IDC_TIMELINE}, on);
    m_dialog.ShowDlgItems(kPositionControls, !on);
    m_dialog.EnableDlgItems(kPositionControls, !on);
    m_dialog.SetDlgItemText(IDC_KEYFRAMES, LoadString(on ? IDS_NO_KEYFRAMES : IDS_KEYFRAMES));
    on ? LayoutWithKeyframes() : LayoutWithoutKeyframes();
    SetThumb(m_keys.Cursor());
    ShowCursorTime();
}

void CKeyframePanel::LayoutWithKeyframes() {
    SetHeight(m_fullHeight);
    m_dialog.GetDlgItem(IDOK).MoveWindow(m_rcOk);
    m_dialog.GetDlgItem(IDCANCEL).MoveWindow(m_rcCancel);
}

void CKeyframePanel::LayoutWithoutKeyframes() {
    const int bottom = ShortLayoutBottom();
    // Both keep their own sizes, Cancel first.
    const Rect cancel = Rect::At({kSpacing, bottom - m_rcCancel.Height()}, m_rcCancel.GetSize());
    const Rect ok = Rect::At({cancel.right + kSpacing, bottom - m_rcOk.Height()}, m_rcOk.GetSize());
    m_dialog.GetDlgItem(IDCANCEL).MoveWindow(cancel);
    m_dialog.GetDlgItem(IDOK).MoveWindow(ok);
    SetHeight(bottom + kSpacing);
}

int CKeyframePanel::ShortLayoutBottom() const {
    return m_dialog.GetDlgItemRect(IDC_CURSOR_LABEL).top - kSpacing;
}

void CKeyframePanel::PlacePositionSlider(int anchorId) const {
    const Rect arrow = m_dialog.GetDlgItemRect(IDC_STEP_FORWARD);
    const Point offset{m_dialog.GetDlgItemRect(anchorId).right - arrow.right, ShortLayoutBottom() - arrow.bottom};
    for (const int id : kPositionControls)
        m_dialog.GetDlgItem(id).MoveWindow(m_dialog.GetDlgItemRect(id).Offset(offset));
}

void CKeyframePanel::SetHeight(int height) {
    m_dialog.SetClientSize({m_dialog.GetClientRect().Width(), height});
    m_dialog.Invalidate();
}

void CKeyframePanel::SetThumb(int position) const {
    const CWnd& slider = m_dialog.GetDlgItem(m_keys.KeyframesOn() ? IDC_TIMELINE : IDC_POSITION);
    MSWCURRENTPOSSET(slider.Handle(), static_cast<uint16_t>(position));
}

void CKeyframePanel::ShowTime(int id, int32_t milliseconds) const {
    m_dialog.SetDlgItemText(id, FormatTimeCode(milliseconds, m_clip.frameRate));
}

void CKeyframePanel::ShowCursorTime() const {
    m_dialog.SetDlgItemInt(IDC_CURSOR_PERCENT, m_keys.Cursor());
    ShowTime(IDC_CURSOR_TIME, m_clip.DisplayTime(m_keys.Cursor()));
}

void CKeyframePanel::UpdateKeyframeButtons(const PanelState& state) const {
    const KeyframeRecord* key = m_keys.KeyframeAtCursor();
    const bool editing = m_keys.KeyframesOn() && !state.playing;
    m_dialog.EnableDlgItems({IDC_SHOW_EFFECT, IDC_KEYFRAMES, IDC_EFFECT_HELP}, !state.playing);
    m_dialog.EnableDlgItems({IDC_ADD_KEYFRAME}, editing && !key);
    m_dialog.EnableDlgItems({IDC_DELETE_KEYFRAME}, editing && key && m_keys.IsInner(*key));
    m_dialog.EnableDlgItems({IDC_ENABLE_DISABLE}, editing && m_keys.Cursor() != kLastPosition);
    m_dialog.EnableDlgItems({IDC_COPY_SETTINGS}, editing);
    m_dialog.EnableDlgItems({IDC_PASTE_SETTINGS}, editing && state.pasteEnabled);
    m_dialog.EnableDlgItems({IDC_INTERPOLATION}, editing && state.optionEnabled);
    m_dialog.ShowDlgItems({IDC_KEYFRAME_ICON}, m_keys.KeyframesOn() && key);
    m_dialog.SetDlgItemText(IDC_QUICK_PLAY, LoadString(state.playing ? IDS_STOP : IDS_QUICK_PLAY));
}

void CKeyframePanel::UpdateDisabledLabel() const {
    m_dialog.ShowDlgItems({IDC_DISABLED_INTERVAL}, m_keys.KeyframesOn() && !m_keys.IsEnabledAt(m_keys.Cursor()));
}

}  // namespace lumox::fx
