/*
 * Turns the driver's mouse and keyboard calls into events at Qt's window-system end, and reads
 * back what the window has drawn. Mouse actions come down to `SendMouse`, and `KeyDown`, `KeyUp`
 * and `TypeText` to `SendKey`; both end in `Settle`, which handles pending events and sees that
 * some visible window is active. `QueueKey` and `Advance` work through the current `ScriptedUser`,
 * so they need one to be in charge.
 */
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "tests/support/ui/dialog_driver.h"
#include "tests/support/ui/scripted_user.h"

namespace lumox::test {
namespace {

QWindow* TopLevel(const CWnd& window) {
    return window.GetPeer().Widget().window()->windowHandle();
}

// The offscreen display activates drop-down lists and menus, and has no window manager to undo that when they close.
void Settle(const CWnd& window) {
    PumpMessages();
    const QWindow* active = QGuiApplication::focusWindow();
    // The event may have destroyed or hidden the window, so `IsWindow` is asked before anything
    // else is. A visible window that is already active, such as an open drop-down list, keeps its
    // place.
    if (!window.IsWindow() || !TopLevel(window)->isVisible() || (active && active->isVisible())) return;
    TopLevel(window)->requestActivate();
    PumpMessages();
}

// The calls that Qt's own window-system plug-ins make. Presses lie far apart in time unless `soon` says otherwise,
// and Qt makes the double-clicks itself.
void SendMouse(const CWnd& window, QEvent::Type type, Qt::MouseButton button, Point point, bool soon = false) {
    // Shared by all windows, so time never runs backwards between them. In a double-click the
    // second press comes 2 ms after the first, while separate clicks are over a second apart and
    // do not merge.
    static int timestamp = 0;
    timestamp += soon ? 1 : 1000;
    Qt::MouseButtons held = QGuiApplication::mouseButtons();
    // Qt expects the buttons as they are after the event: a press adds its own and a release takes
    // it away. A move passes `NoButton`, which changes nothing, so the button stays down
    // throughout a drag.
    held.setFlag(button, type == QEvent::MouseButtonPress);
    // The point counts from the client area, but the event wants it in the top-level window, so it
    // goes by way of the screen.
    const QPoint onScreen = window.GetPeer().Client().mapToGlobal(qt::ToQt(point));
    qt_handleMouseEvent(TopLevel(window), TopLevel(window)->mapFromGlobal(onScreen), onScreen, held, button, type, {},
                        timestamp);
    Settle(window);
}

void ClickTimes(const CWnd& window, Qt::MouseButton button, Point point, int times) {
    SendMouse(window, QEvent::MouseMove, Qt::NoButton, point);
    for (int click = 0; click < times; ++click) {
        SendMouse(window, QEvent::MouseButtonPress, button, point, click > 0);
        SendMouse(window, QEvent::MouseButtonRelease, button, point, true);
    }
}

// Keys go to the active window, which this one need not be.
QWindow* KeyWindow(const CWnd& window) {
    return QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : TopLevel(window);
}

void SendKey(const CWnd& window, QTest::KeyAction action, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers = {}) {
    QTest::simulateEvent(KeyWindow(window), action == QTest::Press, key, modifiers, text, false);
    Settle(window);
}

QString TextOf(int key) {
    // For letters and digits the key code is the character's own, in upper case. No Shift is held,
    // so the text is in lower case: 'A' gives "a". Other keys, such as Tab, carry no text.
    return key == VK_SPACE || (key >= '0' && key <= 'Z') ? QString(QChar(key).toLower()) : QString();
}

}  // namespace

void WindowDriver::MoveTo(Point point) {
    SendMouse(m_window, QEvent::MouseMove, Qt::NoButton, point);
}

void WindowDriver::Press(Point point) {
    MoveTo(point);
    SendMouse(m_window, QEvent::MouseButtonPress, Qt::LeftButton, point);
}

void WindowDriver::Release(Point point) {
    MoveTo(point);
    SendMouse(m_window, QEvent::MouseButtonRelease, Qt::LeftButton, point);
}

void WindowDriver::ClickAt(Point point) {
    ClickTimes(m_window, Qt::LeftButton, point, 1);
}

void WindowDriver::DoubleClickAt(Point point) {
    ClickTimes(m_window, Qt::LeftButton, point, 2);
}

void WindowDriver::RightClickAt(Point point) {
    ClickTimes(m_window, Qt::RightButton, point, 1);
}

void WindowDriver::RightDoubleClickAt(Point point) {
    ClickTimes(m_window, Qt::RightButton, point, 2);
}

void WindowDriver::Drag(Point from, Point to) {
    Press(from);
    // Gives the window a move with the button down before the last one: from x 10 to x 30 it
    // passes 20.
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    Release(to);
}

void WindowDriver::KeyDown(int key) {
    SendKey(m_window, QTest::Press, qt::KeyToQt(key), TextOf(key));
}

void WindowDriver::KeyUp(int key) {
    SendKey(m_window, QTest::Release, qt::KeyToQt(key), TextOf(key));
}

void WindowDriver::PressKey(int key) {
    KeyDown(key);
    KeyUp(key);
}

void WindowDriver::PressMnemonic(char letter) {
    // Letter keys have the codes of the capitals, so 'f' and 'F' press the same one.
    const Qt::Key key = qt::KeyToQt(std::toupper(letter));
    if (!qt_sendShortcutOverrideEvent(KeyWindow(m_window), 0, key, Qt::AltModifier))
        ADD_FAILURE() << "Nothing has the mnemonic " << letter;
    PumpMessages();
}

void WindowDriver::TypeText(std::string_view text) {
    for (const QChar character : qt::ToQt(text)) {
        // The key is named by the capital while the text keeps the case: 'a' sends the A key with
        // "a". A line break goes as Return with a carriage return, as the real key sends it.
        const auto key = character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
        for (const auto action : {QTest::Press, QTest::Release})
            SendKey(m_window, action, key, character == '\n' ? QChar('\r') : character);
    }
}

void WindowDriver::QueueKey(int key, int polls) {
    ScriptedUser& user = ScriptedUser::Get();
    // The callback already there is moved into the new one and still runs first, so several queued
    // keys each count their own polls. The `QPointer` turns null if the window is destroyed before
    // the key is due.
    user.beforePoll = [key, polls, earlier = std::move(user.beforePoll),
                       window = QPointer(TopLevel(m_window))]() mutable {
        if (earlier) earlier();
        // With `polls` at 2, the first two polls see 2 and 1 and find nothing, and the third sees
        // 0 and posts the key. After that the count is negative, so the key is not sent again.
        if (polls-- != 0 || !window) return;
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The event queue takes ownership of a posted event and deletes it.
            QCoreApplication::postEvent(window, new QKeyEvent(type, qt::KeyToQt(key), {}));
        }
    };
}

void WindowDriver::Close() {
    QCloseEvent event;
    QCoreApplication::sendEvent(TopLevel(m_window), &event);
    PumpMessages();
}

void WindowDriver::Advance(Milliseconds time) {
    AdvanceClock(ScriptedUser::Get().clock, time);
}

const CBitmap& WindowDriver::Picture() const {
    // Handles waiting paints first, which is the whole difference from `PictureSoFar`.
    PumpMessages();
    return PictureSoFar();
}

const CBitmap& WindowDriver::PictureSoFar() const {
    return m_window.GetPeer().GetCanvas()->Surface();
}

COLORREF WindowDriver::Pixel(Point point) const {
    // Checked here because indexing the row below would not notice a point outside it.
    if (!Picture().Bounds().Contains(point)) throw std::out_of_range("A pixel outside the window was asked for.");
    return Picture().Row(point.y)[point.x];
}

void WindowDriver::Screenshot(std::string_view pngPath) const {
    PumpMessages();
    EXPECT_TRUE(SaveScreenshot(m_window, pngPath));
}

}  // namespace lumox::test
