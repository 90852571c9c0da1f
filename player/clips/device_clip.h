// The base of the clips that a playback device plays by itself: movies, wave files and MIDI files.
#pragma once

#include "platform/media/playback/playback_window.h"
#include "player/clips/clip.h"

namespace lumox::player {

inline constexpr char kCannotPlayMessage[] = "Fail to open the avi file!";

class DeviceClip : public Clip {
public:
    // The playback window starts hidden.
    DeviceClip(const ClipSource& source, CWnd& dialog);

    std::vector<int> UsedControls() const override;
    int32_t Length() const override { return m_length; }
    bool HasSunkenEdge() const override { return true; }

    int32_t Position() const override;
    void Seek(int32_t time) override { Device().Seek(Milliseconds(time)); }
    void Step(int frames) override { Device().Step(frames); }

    void Play() override { Device().Play(); }
    void PlayRange(Marks range) override { Device().PlayRange(Milliseconds(range.in), Milliseconds(range.out)); }
    void PlayRepeatedly() override;
    void Pause() override { Device().Pause(); }
    void Stop() override;
    PlaybackMode Tick() override { return Device().Poll(); }

protected:
    PlaybackWindow& Window() { return m_window; }
    PlaybackDevice& Device() { return m_window.Device(); }
    const PlaybackDevice& Device() const { return m_window.Device(); }

private:
    PlaybackWindow m_window;
    int32_t m_length = 0;
};

}  // namespace lumox::player
