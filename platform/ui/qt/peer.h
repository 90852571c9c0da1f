// Ties a CWnd to its widget, and is the door through which Qt's events become messages.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/base/module.h"
#include "platform/ui/window.h"

namespace lumox::qt {

class Canvas;
class Frame;

class Peer {
public:
    // Gives `window` its window. The peer owns `widget`.
    static Peer& Attach(CWnd& window, QWidget* widget, CWnd* parent, int id);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    static Peer* Find(HWND handle);
    // By its widget or its canvas.
    static Peer* Find(const QObject* widget);

    CWnd& Window() const { return m_window; }
    HWND Handle() const { return m_handle; }
    int Id() const { return m_id; }
    Module GetModule() const { return m_module; }
    Peer* Parent() const { return Find(m_parent); }
    const std::vector<HWND>& Children() const { return m_children; }

    QWidget& Widget() const { return *m_widget; }
    template <class Kind>
    Kind& As() const {
        return dynamic_cast<Kind&>(*m_widget);
    }
    // Null unless it is a top-level window.
    Frame* GetFrame() const { return m_frame; }
    // Null for a standard control.
    Canvas* GetCanvas() const;
    // The widget whose coordinates are the window's client coordinates.
    QWidget& Client() const { return *m_client; }

    int Cursor() const { return m_cursor; }
    void SetCursor(int cursorId);
    void ChooseCursor(Point point) { SetCursor(m_window.OnSetCursor(point)); }
    bool PreTranslate(const Message& message) { return m_window.PreTranslateMessage(message); }
    // No more input, timers or painting for this window and those it holds.
    void Silence() { m_silenced = true; }

    // Sends the message if the window is still there.
    static LRESULT Send(HWND handle, const Message& message);
    // Runs `work` for the window unless it is gone or silenced. Exceptions must not unwind through Qt, so one that
    // leaves `work` ends the modal dialog instead.
    static void FromEventLoop(HWND handle, const std::function<void()>& work);
    static void Deliver(HWND handle, const Message& message);
    // The WM_COMMAND for this control's parent.
    Message CommandMessage(Notification notification) const;
    // Tells the parent what the user did.
    void Notify(Notification notification) const { Deliver(m_parent, CommandMessage(notification)); }

private:
    Peer(CWnd& window, QWidget* widget, HWND parent, int id);
    bool IsSilenced() const;

    CWnd& m_window;
    QWidget* m_widget;
    Frame* m_frame;
    QWidget* m_client;
    HWND m_handle;
    HWND m_parent;
    std::vector<HWND> m_children;
    int m_id;
    Module m_module;
    int m_cursor = IDC_ARROW;
    bool m_silenced = false;
};

}  // namespace lumox::qt
