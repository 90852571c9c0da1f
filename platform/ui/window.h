// The window class that dialogs, controls and windows of our own derive from.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/color.h"
#include "platform/ui/dc.h"
#include "platform/ui/message_map.h"

namespace lumox {

namespace qt {
class Peer;
}

// Cursors that every module has. Any other id names a cursor resource of the window's module.
enum : int { IDC_ARROW = 32512, IDC_CROSS };

// The object outlives its window: it is constructed, then created (a dialog by `DoModal`), then destroyed. Most calls
// need the window to exist. There are no screen coordinates: a point or rectangle is in some window's client area.
class CWnd : public MessageMap {
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // A window that paints itself, inside `parent`; shown at once.
    void CreateChild(CWnd& parent, const Rect& rect, int id = IDC_STATIC);
    // A window that paints itself, without a frame and as large as the screen; hidden until shown.
    void CreateFullScreen(CWnd& owner);
    // With all the windows that it holds or owns. Does nothing without a window.
    void DestroyWindow();

    bool IsWindow() const { return m_peer != nullptr; }
    HWND Handle() const;
    // Null once that window has been destroyed.
    static CWnd* FromHandle(HWND handle);
    int GetDlgCtrlID() const;
    // The parent of a child window, the owner of any other.
    CWnd* GetParent() const;
    // The windows that this one holds or owns, in the order of their creation.
    std::vector<CWnd*> Children() const;

    LRESULT SendMessage(const Message& message);
    // As if the button or menu item had been clicked.
    void SendCommand(int id);

    // The caption of a dialog, or the text of a control. An edit's lines end in CR LF.
    virtual std::string GetWindowText() const;
    virtual void SetWindowText(std::string_view text);

    void ShowWindow(bool show = true);
    // Its own state, whether or not its parent is on the screen yet.
    bool IsWindowVisible() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    void SetFocus();
    bool HasFocus() const;

    Rect GetClientRect() const;
    // Where a child window, hidden or not, lies in its parent.
    Rect GetRect() const;
    void MoveWindow(const Rect& rect);
    void MoveWindow(Point topLeft);
    // Of any window. A smaller dialog simply cuts off the controls beyond its edge.
    void SetClientSize(Size size);

    // Asks for `OnPaint`, which comes once the running handler has returned.
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect& rect, bool erase = true);
    // Paints now, if anything is invalid.
    void UpdateWindow();

    // All mouse input comes to this window until it lets go, is destroyed, or a modal window opens.
    void SetCapture();
    static void ReleaseCapture();
    bool HasCapture() const;
    // Clamps the pointer to `rect` as far as any window can tell; presses outside it reach only a window that holds
    // the capture. It ends like the capture.
    void ClipCursor(const Rect& rect);
    static void UnclipCursor();
    // Holds until the pointer next moves without capture, when `OnSetCursor` is asked.
    void SetCursor(int cursorId);
    int GetCursor() const;

    // Repeats until killed. Setting a running timer starts it afresh.
    void SetTimer(int timerId, Milliseconds interval);
    void KillTimer(int timerId);

    // For platform/ui and the test driver.
    qt::Peer& GetPeer() const;

protected:
    // Hands each message to the message map or to the handlers below.
    virtual LRESULT WindowProc(const Message& message);
    // Sees the key messages of every control in a top-level window first. True keeps the key from the control.
    virtual bool PreTranslateMessage(const Message&) { return false; }
    // Looks the command up in the message map, and tells whether it was there.
    virtual bool OnCommand(Command command) { return DispatchCommand(command); }

    // Both contexts draw only where the window was invalidated.
    virtual void OnEraseBkgnd(CDC& dc);
    virtual void OnPaint(CDC&) {}
    // The cursor to show at `point`.
    virtual int OnSetCursor(Point /*point*/) { return IDC_ARROW; }
    virtual void OnMouseMove(Point) {}
    virtual void OnLButtonDown(Point) {}
    virtual void OnLButtonUp(Point) {}
    // Comes in place of the second press: down, up, double-click, up.
    virtual void OnLButtonDblClk(Point) {}
    virtual void OnRButtonDown(Point) {}
    virtual void OnRButtonDblClk(Point) {}
    // The capture was taken away; the release of the button will not come.
    virtual void OnCancelMode() {}
    virtual void OnKeyDown(int /*key*/) {}
    virtual void OnTimer(int /*timerId*/) {}
    virtual void OnSize() {}
    // The user asked the window manager to close the window.
    virtual void OnClose() {}

private:
    friend class qt::Peer;

    std::unique_ptr<qt::Peer> m_peer;
};

}  // namespace lumox
