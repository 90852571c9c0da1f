#include "platform/media/playback/playback_window.h"

namespace lumox {
namespace {

constexpr int kPollTimer = 1;

}  // namespace

bool PlaybackWindow::Open(CWnd& parent, std::string_view path) {
    DestroyWindow();
    if (!m_device.Open(path)) return false;
    CreateChild(parent, {});
    ShowWindow(false);
    return true;
}

void PlaybackWindow::ShowAt(const Rect& rect) {
    if (!IsWindow()) return;
    MoveWindow(rect);
    ShowWindow();
    Invalidate();
}

// Frames are decoded here, so one that is overtaken before it can be painted costs as little as its codec allows.
void PlaybackWindow::OnPaint(CDC& dc) {
    m_paintedFrame = m_device.VisibleFrame();
    if (const GlobalBlock& picture = m_device.Picture()) {
        dc.DrawDib(GetClientRect(), picture);
    } else {
        dc.FillRect(GetClientRect(), kBlack);
    }
}

void PlaybackWindow::OnTimer(int /*timerId*/) {
    m_device.Poll();
    FollowDevice();
}

void PlaybackWindow::FollowDevice() {
    if (!IsWindow()) return;
    if (m_device.VisibleFrame() != m_paintedFrame) Invalidate();
    if (m_device.IsPlaying()) {
        SetTimer(kPollTimer, m_device.PollInterval());
    } else {
        KillTimer(kPollTimer);
    }
}

}  // namespace lumox
