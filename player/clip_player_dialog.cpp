/*
 * Drives the modal clip player. Clicks, bar notices and timer ticks become calls on the Clip
 * interface, and the clip's answers go back to the bar, the time box and the picture. SetPlayState
 * keeps m_state and the timer in step, so ticks come only while something plays, and each tick's
 * answer from the clip leads to OnStillPlaying, OnPlayedOut or nothing. The button faces must be
 * loaded in OnInitDialog before SetPlayState or SetAvMode runs. The marks stay in m_marks, where
 * the caller fetches them after the dialog closes.
 */
#include "player/clip_player_dialog.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "controls/qrvctl.h"
#include "platform/ui/desktop.h"
#include "player/clips/clip_kind.h"
#include "player/clips/no_clip.h"
#include "player/mul_div.h"
#include "player/player_painting.h"
#include "player/time_code.h"
#include "resources/clipdeck/ids.h"

namespace lumox::player {
namespace {

constexpr int kClockTimer = 1;
// A FrameClip moves one frame a tick, so this is also its speed: about 3.3 frames a second,
// whatever delay its file gives.
constexpr Milliseconds kPlayTick{300};
constexpr Milliseconds kSlowTick{500};
constexpr int kPercent = 100;
// INITCLIPDECK writes marks back only for IDOK, so ending with this leaves the caller's values
// alone.
constexpr int kEndedByBadPicture = -1;
constexpr int kCurrentTimeFontHeight = 18;
// What a window manager's frame, caption and panels may take of the screen.
constexpr Size kScreenReserve{16, 64};

// Each id here gets an entry in m_buttons. SetPlayState and SetAvMode look faces up with `at`,
// which throws for an id that was never loaded.
constexpr auto kPictureButtons = std::to_array<int>({
    IDC_PLAY_MARKED,
    IDC_REPEAT,
    IDC_REWIND,
    IDC_STEP_BACK,
    IDC_PLAY_PAUSE,
    IDC_FRAME_FORWARD,
    IDC_SEEK_END,
    IDC_STOP,
    IDC_SET_TIME_IN,
    IDC_SET_TIME_OUT,
    IDC_VIDEO_ONLY,
    IDC_AUDIO_ONLY,
    IDC_VIDEO_AUDIO,
});
constexpr auto kOtherClipControls =
    std::to_array<int>({IDC_POSITION_BAR, IDC_FULL_SCREEN, IDC_CONFIGURE, IDC_TIME_IN, IDC_TIME_OUT, IDC_CURRENT_TIME});

}  // namespace

// Members are made in the order of their declaration, so m_source is filled before m_clip and
// m_marks read it. The NoClip keeps m_clip from being null until OpenClip succeeds, and after it
// fails.
CClipPlayerDialog::CClipPlayerDialog(ClipSource source)
    : CDialog(IDD_CLIP_PLAYER),
      m_source(std::move(source)),
      m_clip(std::make_unique<NoClip>(m_source)),
      m_videoRect(kPictureArea),
      m_marks(m_source.marks) {
    MapMessages(this, {
                          {Clicked(IDC_PLAY_MARKED), &CClipPlayerDialog::OnPlayMarked},
                          {Clicked(IDC_REPEAT), &CClipPlayerDialog::OnRepeat},
                          {Clicked(IDC_REWIND), &CClipPlayerDialog::OnRewind},
                          {Clicked(IDC_STEP_BACK), &CClipPlayerDialog::OnStepBack},
                          {Clicked(IDC_PLAY_PAUSE), &CClipPlayerDialog::OnPlayPause},
                          {Clicked(IDC_PAUSE_TOGGLE), &CClipPlayerDialog::OnPauseToggle},
                          {Clicked(IDC_FRAME_FORWARD), &CClipPlayerDialog::OnFrameForward},
                          {Clicked(IDC_SEEK_END), &CClipPlayerDialog::OnSeekEnd},
                          {Clicked(IDC_STOP), &CClipPlayerDialog::OnStop},
                          {Clicked(IDC_SET_TIME_IN), &CClipPlayerDialog::OnTimeIn},
                          {Clicked(IDC_SET_TIME_OUT), &CClipPlayerDialog::OnTimeOut},
                          {Clicked(IDC_VIDEO_ONLY), &CClipPlayerDialog::OnVideoOnly},
                          {Clicked(IDC_AUDIO_ONLY), &CClipPlayerDialog::OnAudioOnly},
                          {Clicked(IDC_VIDEO_AUDIO), &CClipPlayerDialog::OnVideoAudio},
                          {Clicked(IDC_CONFIGURE), &CClipPlayerDialog::OnConfigure},
                          {Clicked(IDC_FULL_SCREEN), &CClipPlayerDialog::OnFullScreen},
                          {MSN_BEGINTRACK, &CClipPlayerDialog::OnTrackBegin},
                          {MSN_TRACKPOS, &CClipPlayerDialog::OnTrackPos},
                          {MSN_ENDTRACK, &CClipPlayerDialog::OnTrackEnd},
                      });
}

void CClipPlayerDialog::OnInitDialog() {
    for (const int id : kPictureButtons) m_buttons[id].AutoLoad(id, *this);
    Control<CEdit>(IDC_CURRENT_TIME).SetBoldFont(kCurrentTimeFontHeight);
    MSDWRANGESET(GetDlgItem(IDC_POSITION_BAR).Handle(), 0, kPercent);
    SetBarPosition(0);

    // Listed before the clip opens, because a clip may add a playback window to the dialog.
    // FitVideoWindow places that one itself, and GrowPictureArea must not shift it.
    const std::vector<CWnd*> controls = Children();
    OpenClip();
    GrowPictureArea(m_clip->FitVideoWindow(LargestPictureArea()), controls);

    // Everything is disabled first, so that only what the clip names in UsedControls ends up
    // enabled.
    EnableDlgItems(kPictureButtons, false);
    EnableDlgItems(kOtherClipControls, false);
    EnableDlgItems(m_clip->UsedControls(), true);
    // The mode is Both already, so this only loads the three faces and does not call the clip.
    SetAvMode(AvMode::Both);
    SetMarks(m_clip->StartingMarks());
    ShowCurrentTime(0);
    // Takes the clip object itself, so it has to follow OpenClip, which replaces the NoClip.
    m_fullPlay.emplace(*m_clip, [this] { OnLeaveFullScreen(); }).Create(*this);
}

// When MakeClip throws, the assignment never happens and the NoClip stays. Only a bad still
// picture ends the dialog; for the other kinds it remains open after the message.
void CClipPlayerDialog::OpenClip() {
    const ClipKind kind = ClipKindOf(m_source);
    try {
        m_clip = MakeClip(kind, m_source, *this);
    } catch (const UnreadableClip& error) {
        MessageBox(error.what());
        if (kind == ClipKind::Still) EndDialog(kEndedByBadPicture);
    }
}

// Adds the screen space still free to the present picture area. With a screen 1024 wide, a dialog
// of 600 and a picture area of 352, the width is 352 + (1024 - 16 - 600) = 760. A dialog already
// too large adds 0.
Size CClipPlayerDialog::LargestPictureArea() const {
    const Size screen = ScreenSize();
    const Size dialog = GetClientRect().GetSize();
    return {m_videoRect.Width() + std::max(0, screen.width - kScreenReserve.width - dialog.width),
            m_videoRect.Height() + std::max(0, screen.height - kScreenReserve.height - dialog.height)};
}

// The controls stay in the middle, below the picture.
void CClipPlayerDialog::GrowPictureArea(const Rect& area, std::span<CWnd* const> controls) {
    // Measured before m_videoRect is replaced. An area that grows from 320x240 to 640x400 gives
    // 320 and 160, so the controls move 160 right and 160 down. A lower area gives a negative y
    // and moves them up.
    const Point growth{area.Width() - m_videoRect.Width(), area.Height() - m_videoRect.Height()};
    m_videoRect = area;
    SetClientSize({GetClientRect().Width() + growth.x, GetClientRect().Height() + growth.y});
    for (CWnd* control : controls) control->MoveWindow(control->GetRect().Offset({growth.x / 2, growth.y}));
}

void CClipPlayerDialog::OnPaint(CDC& dc) {
    dc.FillRect(m_videoRect, kLightGrey);
    m_clip->Paint(dc, m_videoRect);
    DrawPictureEdge(dc, m_videoRect, m_clip->HasSunkenEdge());
    DrawMarkStrip(dc, GetDlgItemRect(IDC_POSITION_BAR), m_marks, m_clip->Length());
}

void CClipPlayerDialog::OnPlayMarked() {
    if (m_state != PlayState::Idle) return;
    // A range that lies wholly beyond the clip is left alone: cut, it would end before it starts.
    const int32_t length = m_clip->Length();
    // Marks of 2000 and 9000 on a clip of 5000 become 2000 and 5000, in the dialog as well as for
    // this playback.
    if (m_marks.in < length && length < m_marks.out) SetMarks({m_marks.in, length});

    // Time-Out is where the first frame after the range starts.
    const double rate = m_clip->FramesPerSecond();
    // At 25 frames a second a frame lasts 40 ms, so a Time-Out of 2000 gives 1960. Without a rate
    // nothing is taken off. The `max` below covers a range shorter than one frame, which would
    // otherwise end before its start.
    const auto lastFrame = Saturate<int32_t>(m_marks.out - (rate > 0 ? 1000 / rate : 0));
    m_clip->PlayRange({m_marks.in, std::max(m_marks.in, lastFrame)});
    SetPlayState(PlayState::PlayingMarked);
}

void CClipPlayerDialog::OnRepeat() {
    if (m_state != PlayState::Idle) return;
    m_clip->PlayRepeatedly();
    SetPlayState(PlayState::Repeating);
}

// Marked and repeated playback pass through here untouched; OnStop ends those.
void CClipPlayerDialog::OnPlayPause() {
    if (m_state == PlayState::Idle) {
        m_clip->Play();
        SetPlayState(PlayState::Playing);
    } else if (m_state == PlayState::Playing) {
        m_clip->Pause();
        SetPlayState(PlayState::Idle);
        ShowPosition(m_clip->Position());
    }
}

// Starts and stops only the dialog's clock.
void CClipPlayerDialog::OnPauseToggle() {
    SetPlayState(m_state == PlayState::Playing ? PlayState::Idle : PlayState::Playing);
    // Has to come after SetPlayState, which has just asked for the quicker tick under the same
    // timer id.
    if (m_state == PlayState::Playing) SetTimer(kClockTimer, kSlowTick);
}

void CClipPlayerDialog::OnStop() {
    m_clip->Stop();
    SetPlayState(PlayState::Idle);
    ShowPosition(m_clip->Position());
}

// The mode is read once a tick. If OnStillPlaying stops the clip, a later tick finds that out.
void CClipPlayerDialog::OnTimer(int /*timerId*/) {
    const PlaybackMode mode = m_clip->Tick();
    if (mode == PlaybackMode::Playing) OnStillPlaying();
    if (mode == PlaybackMode::Stopped) OnPlayedOut();
}

void CClipPlayerDialog::OnStillPlaying() {
    const int32_t position = m_clip->Position();
    ShowPosition(position);
    // The range includes Time-In but not Time-Out. Stopping here leaves m_state as it is, so that
    // OnPlayedOut can still tell that a marked range was playing.
    if (m_state == PlayState::PlayingMarked && (position < m_marks.in || position >= m_marks.out)) {
        m_clip->Stop();
        m_clip->Seek(m_marks.out);
    }
}

void CClipPlayerDialog::OnPlayedOut() {
    if (m_state == PlayState::Repeating) {
        // The state stays Repeating, so the timer runs on.
        m_clip->Play();
        return;
    }
    // Reads m_state, so it must precede the change to Idle; otherwise a marked range would be
    // shown as ending at the clip's length.
    ShowPosition(m_state == PlayState::PlayingMarked ? m_marks.out : m_clip->Length());
    SetPlayState(PlayState::Idle);
}

void CClipPlayerDialog::OnTrackBegin(int /*id*/, int /*position*/) {
    m_tracking = true;
}

// The bar also reports the moves that playback makes it take.
void CClipPlayerDialog::OnTrackPos(int /*id*/, int position) {
    if (m_tracking) SeekToPercent(position);
}

void CClipPlayerDialog::OnTrackEnd(int /*id*/, int position) {
    // Cleared before the bar is set, so that OnTrackPos ignores the move this causes and the clip
    // seeks once.
    m_tracking = false;
    SetBarPosition(position);
    SeekToPercent(position);
}

// Asks the clip where it landed, since a step stops at the first and last frame.
void CClipPlayerDialog::Step(int frames) {
    m_clip->Step(frames);
    ShowPosition(m_clip->Position());
}

void CClipPlayerDialog::SeekTo(int32_t time) {
    m_clip->Seek(time);
    ShowPosition(time);
}

// Leaves the bar alone, as the percentage came from it. One percent of a ten-minute clip is 6000
// ms, the finest move the bar can make.
void CClipPlayerDialog::SeekToPercent(int percent) {
    const int32_t time = MulDiv32(m_clip->Length(), percent, kPercent);
    m_clip->Seek(time);
    ShowCurrentTime(time);
}

void CClipPlayerDialog::TrySetMarks(Marks marks) {
    // Equal marks are refused too, and the old ones then stay.
    if (marks.in < marks.out) {
        SetMarks(marks);
    } else {
        MessageBox("Time-In can not be larger than Time-Out!");
    }
}

void CClipPlayerDialog::OnConfigure() {
    m_clip->Configure();
    OnClipReopened();
}

void CClipPlayerDialog::OnFullScreen() {
    if (!m_fullPlay) return;
    // Stops the clock first, so that no tick reaches the clip while it is on the full screen.
    SetPlayState(PlayState::Idle);
    m_fullPlay->ShowWindow();
    if (m_clip->EnterFullScreen(*m_fullPlay)) {
        m_fullPlay->SetFocus();
    } else {
        m_fullPlay->ShowWindow(false);
    }
}

void CClipPlayerDialog::OnLeaveFullScreen() {
    if (m_clip->LeaveFullScreen()) OnClipReopened();
}

void CClipPlayerDialog::OnClipReopened() {
    SetPlayState(PlayState::Idle);
    // Goes straight to the clip: the dialog's own SetAvMode would see an unchanged mode and skip
    // the call, leaving the reopened clip without the user's choice.
    m_clip->SetAvMode(m_avMode);
    ShowPosition(0);
}

void CClipPlayerDialog::SetPlayState(PlayState state) {
    m_state = state;
    if (state == PlayState::Idle) {
        KillTimer(kClockTimer);
    } else {
        SetTimer(kClockTimer, state == PlayState::Playing ? kPlayTick : kSlowTick);
    }
    m_buttons.at(IDC_PLAY_PAUSE).LoadBitmaps(state == PlayState::Playing ? face::kPause : face::kPlay);
    InvalidateRect(m_videoRect, false);
}

void CClipPlayerDialog::SetAvMode(AvMode mode) {
    // The clip is called only on a change, but the faces are loaded every time.
    if (std::exchange(m_avMode, mode) != mode) m_clip->SetAvMode(mode);
    m_buttons.at(IDC_VIDEO_ONLY).LoadBitmaps(mode == AvMode::VideoOnly ? face::kVideoSelected : face::kVideo);
    m_buttons.at(IDC_AUDIO_ONLY).LoadBitmaps(mode == AvMode::AudioOnly ? face::kAudioSelected : face::kAudio);
    m_buttons.at(IDC_VIDEO_AUDIO).LoadBitmaps(mode == AvMode::Both ? face::kVideoAudioSelected : face::kVideoAudio);
}

void CClipPlayerDialog::SetMarks(Marks marks) {
    m_marks = marks;
    SetDlgItemText(IDC_TIME_IN, ClipTimeCode(marks.in, m_clip->FramesPerSecond()));
    SetDlgItemText(IDC_TIME_OUT, ClipTimeCode(marks.out, m_clip->FramesPerSecond()));
    // The mark strip lies along the position bar, outside m_videoRect, so the whole dialog is
    // redrawn.
    Invalidate(false);
}

// While the user holds the thumb it is theirs; moving it would also be taken for their drag, and seek.
void CClipPlayerDialog::ShowPosition(int32_t time) {
    const int32_t length = m_clip->Length();
    // A length of 0 would be a division by zero. 3000 of 12000 ms puts the bar at 25.
    if (length > 0 && !m_tracking) SetBarPosition(MulDiv32(std::clamp(time, 0, length), kPercent, length));
    ShowCurrentTime(time);
}

void CClipPlayerDialog::ShowCurrentTime(int32_t time) {
    SetDlgItemText(IDC_CURRENT_TIME, ClipTimeCode(time, m_clip->FramesPerSecond()));
    // This repaint is also what brings a FrameClip's new frame to the screen, since changing
    // frames only replaces its DIB.
    InvalidateRect(m_videoRect, false);
}

void CClipPlayerDialog::SetBarPosition(int percent) {
    MSWCURRENTPOSSET(GetDlgItem(IDC_POSITION_BAR).Handle(), static_cast<uint16_t>(percent));
}

}  // namespace lumox::player
