// The "Clip Player and Trimmer" dialog: the transport, the position bar and the marks, for any kind of clip.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/ui/dialog.h"
#include "platform/ui/owner_draw_button.h"
#include "player/clips/clip.h"
#include "player/full_play.h"

namespace lumox::player {

class CClipPlayerDialog : public CDialog {
public:
    explicit CClipPlayerDialog(ClipSource source);

    Marks GetMarks() const { return m_marks; }

protected:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnTimer(int timerId) override;

private:
    // One kind of playback has to end before another can start.
    enum class PlayState { Idle, Playing, PlayingMarked, Repeating };

    void OpenClip();
    Size LargestPictureArea() const;
    void GrowPictureArea(const Rect& area, std::span<CWnd* const> controls);

    void OnPlayMarked();
    void OnRepeat();
    void OnPlayPause();
    void OnPauseToggle();
    void OnStop();
    void OnStillPlaying();
    void OnPlayedOut();

    void OnFrameForward() { Step(1); }
    void OnStepBack() { Step(-1); }
    void OnRewind() { SeekTo(0); }
    void OnSeekEnd() { SeekTo(m_clip->Length()); }
    void OnTrackBegin(int id, int position);
    void OnTrackPos(int id, int position);
    void OnTrackEnd(int id, int position);
    void Step(int frames);
    void SeekTo(int32_t time);
    void SeekToPercent(int percent);

    void OnTimeIn() { TrySetMarks({m_clip->Position(), m_marks.out}); }
    void OnTimeOut() { TrySetMarks({m_marks.in, m_clip->Position()}); }
    void TrySetMarks(Marks marks);

    void OnVideoOnly() { SetAvMode(AvMode::VideoOnly); }
    void OnAudioOnly() { SetAvMode(AvMode::AudioOnly); }
    void OnVideoAudio() { SetAvMode(AvMode::Both); }
    void OnConfigure();
    void OnFullScreen();
    void OnLeaveFullScreen();
    void OnClipReopened();

    void SetPlayState(PlayState state);
    void SetAvMode(AvMode mode);
    void SetMarks(Marks marks);
    // On the bar and in the time box.
    void ShowPosition(int32_t time);
    void ShowCurrentTime(int32_t time);
    void SetBarPosition(int percent);

    ClipSource m_source;
    std::unique_ptr<Clip> m_clip;
    std::optional<CFullPlay> m_fullPlay;
    std::map<int, CBitmapButton> m_buttons;  // by id
    Rect m_videoRect;
    Marks m_marks;
    PlayState m_state = PlayState::Idle;
    AvMode m_avMode = AvMode::Both;
    bool m_tracking = false;  // the bar's thumb is being dragged
};

}  // namespace lumox::player
