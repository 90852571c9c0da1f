// The player's full-screen view.
#pragma once

#include <functional>
#include <utility>

#include "platform/ui/window.h"
#include "player/clips/clip.h"

namespace lumox::player {

class CFullPlay : public CWnd {
public:
    // `onLeave` runs once Esc, or closing the window, has hidden it.
    CFullPlay(const Clip& clip, std::function<void()> onLeave) : m_clip(clip), m_onLeave(std::move(onLeave)) {}

    // Hidden, until the owner shows it.
    void Create(CWnd& owner) { CreateFullScreen(owner); }

protected:
    void OnEraseBkgnd(CDC& dc) override;
    void OnPaint(CDC& dc) override;
    void OnKeyDown(int key) override;
    void OnClose() override;

private:
    const Clip& m_clip;
    std::function<void()> m_onLeave;
};

}  // namespace lumox::player
