/*
 * Answers the window messages of a slider or spin button and keeps its state: associate window,
 * style, range, position and colours. Handle passes painting, mouse, key and timer messages to the
 * virtual handlers of the derived control, and hands other messages to HandleOwnMessage, whose
 * setters return the old value when they accept a new one. The derived handlers in turn call Step,
 * the repeat functions and the Notify functions, which report to the associate window.
 */
#include "controls/scroll_control.h"

#include <utility>

#include "platform/ui/window_dc.h"

namespace lumox::ctl {
namespace {

constexpr int kDelayTimer = 500;
constexpr int kRepeatTimer = 501;
// A held press repeats first after 400 ms and then every 50 ms, so a hold of 520 ms repeats at
// 400, 450 and 500.
constexpr Milliseconds kRepeatDelay{400};
constexpr Milliseconds kRepeatInterval{50};

// Positions are 16 bits wide, so an old position, 0 to 65535, cannot be mistaken for this.
constexpr LRESULT kRefused = -1;

}  // namespace

// The window must already have a parent, whose handle becomes the first associate.
ScrollControl::ScrollControl(CClassWindow& window)
    : m_window(&window), m_state{.hwndAssociate = window.GetParent()->Handle(), .style = window.GetStyle()} {
    if (m_state.IsVertical()) m_state.style &= ~MSS_HORIZONTAL;
}

LRESULT ScrollControl::Handle(const Message& message) {
    switch (message.id) {
        case WM_CREATE: return 1;
        case WM_PAINT: {
            CPaintDC dc(*m_window);
            OnPaint(dc);
            break;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE: Repaint(); break;
        case WM_CANCELMODE:
            StopRepeat();
            CWnd::ReleaseCapture();
            OnCancelMode();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: OnPress(message.MousePoint()); break;
        case WM_MOUSEMOVE: OnMouseMove(message.MousePoint()); break;
        case WM_LBUTTONUP: OnRelease(); break;
        case WM_TIMER: OnTimer(message.wParam); break;
        case WM_KEYDOWN: OnKeyDown(message.wParam); break;
        case WM_KEYUP: OnKeyUp(message.wParam); break;
        default: return HandleOwnMessage(message);
    }
    return 0;
}

LRESULT ScrollControl::HandleOwnMessage(const Message& message) {
    const WPARAM word = message.wParam;
    switch (message.id) {
        case MSM_HWNDASSOCIATESET: return SetAssociate(HWND{word});
        case MSM_HWNDASSOCIATEGET: return static_cast<LRESULT>(m_state.hwndAssociate);
        // The low word is the minimum and the high word the maximum; the getter packs them the
        // same way.
        case MSM_DWRANGESET: return SetRange(LOWORD(message.lParam), HIWORD(message.lParam));
        case MSM_DWRANGEGET: return static_cast<LRESULT>(MAKELONG(m_state.minimum, m_state.maximum));
        case MSM_WCURRENTPOSSET: return SetPosition(word);
        case MSM_WCURRENTPOSGET: return m_state.position;
        case MSM_FNOPEGSCROLLSET: return SetStyle(MSS_NOPEGSCROLL, word != 0);
        case MSM_FNOPEGSCROLLGET: return static_cast<LRESULT>(m_state.style & MSS_NOPEGSCROLL);
        case MSM_FINVERTRANGESET: return SetStyle(MSS_INVERTRANGE, word != 0);
        case MSM_FINVERTRANGEGET: return static_cast<LRESULT>(m_state.style & MSS_INVERTRANGE);
        case MSM_CRCOLORSET: return SetColor(word, message.lParam);
        case MSM_CRCOLORGET: return word < m_state.colors.size() ? static_cast<LRESULT>(m_state.colors[word]) : 0;
        default: return 0;
    }
}

LRESULT ScrollControl::SetAssociate(HWND associate) {
    if (!CWnd::FromHandle(associate)) return kRefused;
    // NotifyCommand sends to the associate of the moment, so the old window hears of the removal
    // and the new one of the addition.
    NotifyCommand(MSN_ASSOCIATEREMOVED);
    const HWND old = std::exchange(m_state.hwndAssociate, associate);
    NotifyCommand(MSN_ASSOCIATEADDED);
    return static_cast<LRESULT>(old);
}

LRESULT ScrollControl::SetRange(uint16_t minimum, uint16_t maximum) {
    if (minimum >= maximum) return kRefused;
    // Sent before the exchange, so an associate that asks for the range now still gets the old
    // one.
    NotifyCommand(MSN_RANGECHANGING);
    const uint32_t old = MAKELONG(std::exchange(m_state.minimum, minimum), std::exchange(m_state.maximum, maximum));
    // A position on either end counts as outside too: 10 under a new range of 10 to 20 becomes 15.
    if (m_state.position <= minimum || m_state.position >= maximum) {
        m_state.position = static_cast<uint16_t>((minimum + maximum) / 2);
        SendScrollMessage();
    }
    return static_cast<LRESULT>(old);
}

LRESULT ScrollControl::SetPosition(uint16_t position) {
    if (position < m_state.minimum || position > m_state.maximum) return kRefused;
    const uint16_t old = std::exchange(m_state.position, position);
    OnPositionSet();
    return old;
}

LRESULT ScrollControl::SetStyle(uint32_t bit, bool on) {
    // The setter returns the old setting as 0 or 1, while the getters return the masked style bit.
    const bool wasOn = (m_state.style & bit) != 0;
    m_state.style = on ? m_state.style | bit : m_state.style & ~bit;
    return wasOn;
}

LRESULT ScrollControl::SetColor(size_t slot, COLORREF color) {
    if (slot >= m_state.colors.size()) return 0;
    const COLORREF old = std::exchange(m_state.colors[slot], color);
    Repaint();
    return static_cast<LRESULT>(old);
}

bool ScrollControl::Step(int direction) {
    // Computed as int, so a step down from 0 gives -1 and is refused instead of wrapping to 65535.
    const int target = m_state.position + direction;
    if (direction == 0 || target < m_state.minimum || target > m_state.maximum) return false;
    m_state.position = static_cast<uint16_t>(target);
    return true;
}

void ScrollControl::StartRepeat() const {
    m_window->SetTimer(kDelayTimer, kRepeatDelay);
}

void ScrollControl::StopRepeat() const {
    m_window->KillTimer(kDelayTimer);
    m_window->KillTimer(kRepeatTimer);
}

void ScrollControl::OnTimer(int timerId) {
    if (timerId == kDelayTimer) {
        // The timers are swapped before OnRepeat runs, because OnRepeat may call StopRepeat, which
        // must then find the new timer to kill it.
        m_window->KillTimer(kDelayTimer);
        m_window->SetTimer(kRepeatTimer, kRepeatInterval);
    }
    OnRepeat();
}

void ScrollControl::Repaint() const {
    m_window->Invalidate();
    m_window->UpdateWindow();
}

void ScrollControl::Notify(unsigned message, LPARAM lParam) const {
    SendMessage(m_state.hwndAssociate, message, static_cast<WPARAM>(m_window->GetDlgCtrlID()), lParam);
}

void ScrollControl::NotifyCommand(Notification notification) const {
    // Packed as in 16-bit Windows: the control ID goes in wParam, the window handle in the low
    // word of lParam and the notification in the high word.
    Notify(WM_COMMAND, MAKELONG(static_cast<int>(m_window->Handle()), static_cast<int>(notification)));
}

void ScrollControl::SendScrollMessage() const {
    SendMessage(m_state.hwndAssociate, m_state.IsVertical() ? WM_VSCROLL : WM_HSCROLL, SB_THUMBTRACK, m_state.position);
}

}  // namespace lumox::ctl
