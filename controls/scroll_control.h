// What the slider and the spin button share: their state, their messages and their auto-repeat.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controls/qrvctl.h"
#include "platform/ui/window_class.h"

namespace lumox::ctl {

struct ScrollControlState {
    static constexpr COLORREF kUnsetColor = 0xFFFFFFFF;

    HWND hwndAssociate{};
    uint32_t style = 0;
    uint16_t minimum = 0;
    uint16_t maximum = 0;
    uint16_t position = 0;
    std::array<COLORREF, 5> colors{kUnsetColor, kUnsetColor, kUnsetColor, kUnsetColor, kUnsetColor};

    bool IsVertical() const { return (style & MSS_VERTICAL) != 0; }
};

class ScrollControl {
public:
    explicit ScrollControl(CClassWindow& window);
    virtual ~ScrollControl() = default;

    LRESULT Handle(const Message& message);

protected:
    virtual void OnPaint(CDC& dc) const = 0;
    virtual void OnPress(Point point) = 0;
    virtual void OnMouseMove(Point point) = 0;
    virtual void OnRelease() = 0;
    // The repeat has been stopped and the capture released.
    virtual void OnCancelMode() = 0;
    virtual void OnRepeat() = 0;
    virtual void OnKeyDown(int /*key*/) {}
    virtual void OnKeyUp(int /*key*/) {}
    virtual void OnPositionSet() = 0;

    // By one, within the range. Tells whether the position changed.
    bool Step(int direction);
    void StartRepeat() const;
    void StopRepeat() const;
    void Repaint() const;
    void Notify(unsigned message, LPARAM lParam) const;
    void NotifyPosition(unsigned message) const { Notify(message, m_state.position); }
    void SendScrollMessage() const;

    CClassWindow* m_window;
    ScrollControlState m_state;

private:
    LRESULT HandleOwnMessage(const Message& message);
    void OnTimer(int timerId);
    LRESULT SetAssociate(HWND associate);
    LRESULT SetRange(uint16_t minimum, uint16_t maximum);
    LRESULT SetPosition(uint16_t position);
    LRESULT SetStyle(uint32_t bit, bool on);
    LRESULT SetColor(size_t slot, COLORREF color);
    void NotifyCommand(Notification notification) const;
};

// The window procedure of a class whose windows each keep a `Control`.
template <class Control>
LRESULT ControlProc(HWND handle, const Message& message) {
    auto* window = dynamic_cast<CClassWindow*>(CWnd::FromHandle(handle));
    if (!window) return 0;
    if (message.id == WM_NCCREATE) {
        window->Extra().emplace<Control>(*window);
        return 1;
    }
    if (message.id == WM_NCDESTROY) window->Extra().reset();
    auto* control = std::any_cast<Control>(&window->Extra());
    return control ? control->Handle(message) : 0;
}

}  // namespace lumox::ctl
