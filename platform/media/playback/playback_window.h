// A child window that keeps a playback device going, and shows its pictures stretched to the window's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/media/playback/playback_device.h"
#include "platform/ui/window.h"

namespace lumox {

class PlaybackWindow : public CWnd {
public:
    // Closes what was open, and makes the window anew, hidden. When the file cannot be played there is no window, and
    // the device ignores its commands.
    [[nodiscard]] bool Open(CWnd& parent, std::string_view path);
    void ShowAt(const Rect& rect);

    PlaybackDevice& Device() { return m_device; }
    const PlaybackDevice& Device() const { return m_device; }

protected:
    void OnEraseBkgnd(CDC&) override {}
    void OnPaint(CDC& dc) override;
    void OnTimer(int timerId) override;

private:
    void FollowDevice();

    PlaybackDevice m_device{[this] { FollowDevice(); }};
    std::optional<int64_t> m_paintedFrame;
};

}  // namespace lumox
