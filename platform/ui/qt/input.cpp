/*
 * Sees events before Qt acts on them and decides which become window messages, which are swallowed
 * and which go on to Qt. An input event first meets the filter for its QWindow, where a poll stops
 * it and keys are offered to the top-level peer, and then the filter for its widget, where the
 * mouse is turned into messages. While PollKeyDown pumps events, key presses go into a queue, and
 * releases and posted work into `m_heldBack`, which is posted again after the pump. Install needs
 * the application object to exist already.
 */
#include "platform/ui/qt/input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>
#include <memory>

#include "platform/ui/qt/application.h"
#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"

namespace lumox::qt {
namespace {

// A right release and the buttons other than left and right have no message. For these FilterMouse
// still returns true, so Qt does not handle them on a canvas either.
std::optional<unsigned> MouseMessageOf(const QMouseEvent& event) {
    const bool left = event.button() == Qt::LeftButton;
    const bool right = event.button() == Qt::RightButton;
    switch (event.type()) {
        case QEvent::MouseMove: return WM_MOUSEMOVE;
        case QEvent::MouseButtonPress:
            if (left || right) return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
            break;
        case QEvent::MouseButtonDblClick:
            if (left || right) return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
            break;
        case QEvent::MouseButtonRelease:
            if (left) return WM_LBUTTONUP;
            break;
        default: break;
    }
    return std::nullopt;
}

// Peers are registered by widget, so a QWindow is first traced back to its top-level widget. Null
// if there is no such widget or it has no peer.
Peer* TopLevelPeer(const QWindow& window) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window) return Peer::Find(widget);
    }
    return nullptr;
}

// True of a combo box whose own list has taken the focus.
bool HoldsFocus(const QWidget& widget) {
    // The walk over the parents also leads out of a popup window to the widget that owns it, and
    // it starts at the focus widget itself, which therefore counts too.
    const QWidget* holder = QApplication::focusWidget();
    while (holder && holder != &widget) holder = holder->parentWidget();
    return holder != nullptr;
}

// Qt would animate the press and click a moment later, in the middle of whatever runs by then.
bool ClickByMnemonic(QWidget& widget, const QShortcutEvent& event) {
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    // An ambiguous mnemonic, shared by several widgets, is left to Qt, which moves the focus
    // instead of clicking.
    if (!button || event.isAmbiguous() || !Peer::Find(button)) return false;
    // click() does not move the focus, so a checkable button is given it here; other buttons leave
    // it where it was.
    if (button->isCheckable()) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

}  // namespace

Input& Input::Get() {
    static auto* const input = new Input;  // as long-lived as the application that it watches
    return *input;
}

void Input::Install() {
    QCoreApplication::instance()->installEventFilter(this);
}

void Input::Confine(HWND window, const Rect& rect) {
    m_confiner = window;
    m_confinement = rect;
}

// After the reset a key that is still held counts as up until its next press or auto-repeat.
void Input::CancelMode() {
    m_keysDown.reset();
    // Sent while the holder still has the capture, which is cleared only afterwards. Without a
    // capture the handle is null, which NewHandle never gives out, and Send does nothing.
    Peer::Send(m_capture, {WM_CANCELMODE});
    m_capture = m_confiner = {};
}

// Called as a peer is destroyed: the handle may be given out again one day, and the new window
// must not inherit the capture or the confinement.
void Input::Forget(HWND window) {
    if (m_capture == window) m_capture = {};
    if (m_confiner == window) m_confiner = {};
}

// Returns the oldest queued press, and pumps events only if the queue is empty and no pump is
// already running. When one pump collects two keys, this call returns the first and the next call
// the second, without pumping.
std::optional<int> Input::PollKeyDown() {
    if (m_polledKeys.empty() && !m_polling) {
        m_polling = true;
        QCoreApplication::processEvents();
        m_polling = false;
        // Posted and not run here, because the caller is still in the middle of its loop. If that
        // loop polls again before it ends, the work is simply held back once more.
        for (auto& [context, work] : std::exchange(m_heldBack, {})) {
            if (context) Post(context, std::move(work));
        }
        // Keys that this loop leaves unasked for must not stop the next one.
        if (m_polledKeys.size() > 1) Post(this, [this] { m_polledKeys.clear(); });
    }
    if (m_polledKeys.empty()) return std::nullopt;
    const int key = m_polledKeys.front();
    m_polledKeys.pop_front();
    return key;
}

// The call is queued on Input itself and not on `context`: Qt drops queued calls to a destroyed
// object, and the count would then never come down. The QPointer does the check for `context`
// instead. Work that is held back leaves the count and enters it again when PollKeyDown posts it
// anew.
void Input::Post(QObject* context, std::function<void()> work) {
    ++m_postedWork;
    auto run = [this, guarded = QPointer<QObject>(context), work = std::move(work)] {
        --m_postedWork;
        if (m_polling) {
            m_heldBack.emplace_back(guarded, work);
        } else if (guarded) {
            work();
        }
    };
    QMetaObject::invokeMethod(this, std::move(run), Qt::QueuedConnection);
}

bool Input::eventFilter(QObject* target, QEvent* event) {
    if (target->isWindowType()) return FilterWindowEvent(*static_cast<QWindow*>(target), *event);
    if (target->isWidgetType()) return FilterWidgetEvent(*static_cast<QWidget*>(target), *event);
    // Shortcuts also go to objects that are neither window nor widget, such as actions, and during
    // a poll these must not fire either.
    return m_polling && event->type() == QEvent::Shortcut;
}

// Every input event passes here once, before Qt has chosen a widget for it.
bool Input::FilterWindowEvent(QWindow& window, QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return FilterKey(window, static_cast<QKeyEvent&>(event));
        // Taken before Qt moves the focus for this press, so that FilterMouse can tell whether the
        // count has changed in between.
        case QEvent::MouseButtonPress: m_modalCountAtPress = ModalScope::Count(); return m_polling;
        case QEvent::MouseButtonRelease:
            if (m_polling) ResendLater(window, event);
            return m_polling;
        case QEvent::Close:
            // Events start out accepted, so swallowing this one without ignoring it would tell its
            // sender that the window may close.
            if (m_polling) event.ignore();
            return m_polling;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
        case QEvent::Wheel: return m_polling;
        default: return false;
    }
}

bool Input::FilterWidgetEvent(QWidget& widget, QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return FilterMouse(widget, static_cast<QMouseEvent&>(event));
        // Qt sends this ahead of the shortcut lookup, when a popup that the key will close is
        // still open. It may pass several widgets, hence the OR; FilterKey reads the flag and
        // clears it.
        case QEvent::ShortcutOverride: m_keyMetPopup |= QApplication::activePopupWidget() != nullptr; return false;
        case QEvent::Shortcut: return m_polling || ClickByMnemonic(widget, static_cast<QShortcutEvent&>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut: ReportFocus(widget, static_cast<QFocusEvent&>(event)); return false;
        default: return false;
    }
}

// A release that was dropped would leave a drag or a key repeat running for ever.
void Input::ResendLater(QWindow& window, const QEvent& event) {
    // Cloned, since Qt's event does not outlive its delivery, and shared, since std::function must
    // be copyable. The bare reference to the window holds because the work is dropped once its
    // context, the same window, is destroyed.
    m_heldBack.emplace_back(&window, [&window, copy = std::shared_ptr<QEvent>(event.clone())] {
        QCoreApplication::sendEvent(&window, copy.get());
    });
}

bool Input::FilterKey(QWindow& window, QKeyEvent& event) {
    const int key = KeyFromQt(event.key());
    const bool down = event.type() == QEvent::KeyPress;
    // Auto-repeat comes as pairs of release and press. Its releases are passed over, so a held key
    // does not flicker to up in between.
    if (down || !event.isAutoRepeat()) m_keysDown[key] = down;
    if (m_polling) {
        if (down) {
            m_polledKeys.push_back(key);
        } else {
            ResendLater(window, event);
        }
        return true;
    }

    // A drop-down list closes on Enter or Esc while Qt still looks for a shortcut; the dialog must not get it as well.
    if (std::exchange(m_keyMetPopup, false) && down && !QApplication::activePopupWidget()) return true;

    // While a popup is open its keys belong to Qt, and no window gets to translate them.
    Peer* peer = QApplication::activePopupWidget() ? nullptr : TopLevelPeer(window);
    bool taken = false;
    if (peer) {
        const Message message{down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(key)};
        // `taken` stays false if the window is silenced or its handler throws, and Qt then treats
        // the key as usual.
        Peer::FromEventLoop(peer->Handle(), [&] { taken = peer->PreTranslate(message); });
    }
    return taken;
}

// Serves the holder of the capture if there is one, whatever widget the mouse is over, and
// otherwise the canvas below the mouse. False leaves the event to Qt, as for standard controls and
// disabled widgets.
bool Input::FilterMouse(QWidget& widget, QMouseEvent& event) {
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    // The press moved the focus, and the control that lost it showed a message: that used the click up.
    if (press && m_modalCountAtPress != ModalScope::Count()) return true;

    Point onScreen = FromQt(event.globalPosition().toPoint());
    Peer* receiver = Peer::Find(m_capture);
    if (const auto confinement = ConfinementOnScreen()) {
        // Outside the confinement a press is dropped unless a window has the capture. Moves and
        // releases go through, with their position clamped.
        if (press && !receiver && !confinement->Contains(onScreen)) return true;
        onScreen = confinement->Clamp(onScreen);
    }
    if (!receiver) {
        receiver = Peer::Find(&widget);
        // A frame finds the same peer as its canvas, so the widget is compared too; for a standard
        // control GetCanvas() is null and never matches.
        if (!receiver || receiver->GetCanvas() != &widget || !widget.isEnabled()) return false;
    }

    const auto message = MouseMessageOf(event);
    if (!message) return true;
    const HWND window = receiver->Handle();
    // Under capture the mouse may be left of or above the client area, so coordinates can be
    // negative, and each must fit in 16 bits for MAKELONG.
    const Point16 point = Point16::Saturated(FromQt(receiver->Client().mapFromGlobal(ToQt(onScreen))));
    // Under capture the cursor stays as it is. Choosing it runs the window's code, which may
    // destroy the window, so Deliver gets the handle and looks the peer up afresh.
    if (window != m_capture) Peer::FromEventLoop(window, [&] { receiver->ChooseCursor(point); });
    Peer::Deliver(window, {*message, 0, MAKELONG(point.x, point.y)});
    event.accept();
    return true;
}

void Input::ReportFocus(QWidget& widget, const QFocusEvent& event) {
    const Peer* peer = Peer::Find(&widget);
    if (!peer) return;
    // A canvas hears of both gain and loss; a standard control, below, reports only a loss, and
    // only if it takes text.
    if (peer->GetCanvas()) return Peer::Deliver(peer->Handle(), {event.gotFocus() ? WM_SETFOCUS : WM_KILLFOCUS});

    const bool takesText = qobject_cast<QLineEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget) ||
                           qobject_cast<QComboBox*>(&widget);
    // Another window, a popup, a menu or the widget's own list has the focus for a while. The user
    // has not left the field, so it must not report KillFocus yet.
    const bool willComeBack = event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason ||
                              event.reason() == Qt::MenuBarFocusReason || HoldsFocus(widget);
    if (event.lostFocus() && takesText && !willComeBack) peer->Notify(Notification::KillFocus);
}

// Worked out at each mouse event, so the confinement follows its window on the screen, and it ends
// by itself once that window is gone.
std::optional<Rect> Input::ConfinementOnScreen() const {
    const Peer* confiner = Peer::Find(m_confiner);
    if (!confiner) return std::nullopt;
    return m_confinement.Offset(FromQt(confiner->Client().mapToGlobal(QPoint())));
}

}  // namespace lumox::qt
