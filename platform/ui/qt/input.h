// Watches all of the application's input: routes the mouse under capture and confinement, turns focus changes into
// messages, and holds everything back while a long loop polls for keys.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <bitset>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/messages.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWindow;

namespace lumox::qt {

class Input : public QObject {
public:
    static Input& Get();
    void Install();

    HWND Capture() const { return m_capture; }
    void SetCapture(HWND window) { m_capture = window; }
    // `rect` is in the window's client coordinates. No window lifts the confinement.
    void Confine(HWND window, const Rect& rect = {});
    // Takes the capture away, telling its holder, and lifts the confinement.
    void CancelMode();
    void Forget(HWND window);

    bool IsKeyDown(int key) const { return key >= 0 && key <= VK_OTHER && m_keysDown[key]; }

    bool IsPolling() const { return m_polling; }
    std::optional<int> PollKeyDown();
    // Runs `work` from the event loop, never from inside a poll, unless `context` is destroyed first.
    void Post(QObject* context, std::function<void()> work);
    bool HasPostedWork() const { return m_postedWork > 0; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool FilterWindowEvent(QWindow& window, QEvent& event);
    bool FilterWidgetEvent(QWidget& widget, QEvent& event);
    bool FilterKey(QWindow& window, QKeyEvent& event);
    bool FilterMouse(QWidget& widget, QMouseEvent& event);
    static void ReportFocus(QWidget& widget, const QFocusEvent& event);
    void ResendLater(QWindow& window, const QEvent& event);
    std::optional<Rect> ConfinementOnScreen() const;

    HWND m_capture{};
    HWND m_confiner{};
    Rect m_confinement;
    unsigned m_modalCountAtPress = 0;
    std::bitset<VK_OTHER + 1> m_keysDown;
    bool m_keyMetPopup = false;

    bool m_polling = false;
    std::deque<int> m_polledKeys;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_heldBack;
    int m_postedWork = 0;
};

}  // namespace lumox::qt
