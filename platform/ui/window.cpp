#include "platform/ui/window.h"

#include <QScreen>
#include <stdexcept>

#include "platform/ui/desktop.h"
#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/timers.h"
#include "platform/ui/window_dc.h"

namespace lumox {
namespace {

// What a dialog painted for a control, or beside it, is out of date once the control comes, goes or moves.
void InvalidateBeneath(const CWnd& child) {
    CWnd* parent = child.GetParent();
    if (parent && !child.GetPeer().GetFrame() && child.IsWindowVisible()) parent->InvalidateRect(child.GetRect());
}

void ShowFrame(qt::Frame& frame, bool show) {
    if (show && frame.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        frame.showFullScreen();
    } else {
        frame.setVisible(show);
    }
    QWidget* active = show ? &frame : frame.parentWidget();
    if (active) active->activateWindow();
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    DestroyWindow();
}

void CWnd::CreateChild(CWnd& parent, const Rect& rect, int id) {
    auto* canvas = new qt::Canvas(&parent.GetPeer().Client(), rect.GetSize());
    qt::Peer::Attach(*this, canvas, &parent, id);
    canvas->move(qt::ToQt(rect.TopLeft()));
    canvas->show();
    Invalidate();
}

void CWnd::CreateFullScreen(CWnd& owner) {
    QWidget& ownerWidget = owner.GetPeer().Widget();
    const QRect screen = ownerWidget.screen()->geometry();
    auto* frame = new qt::Frame(&ownerWidget, Qt::Window | Qt::FramelessWindowHint, qt::FromQt(screen.size()));
    frame->move(screen.topLeft());
    qt::Peer::Attach(*this, frame, &owner, 0);
}

void CWnd::DestroyWindow() {
    if (!m_peer) return;
    m_peer->Silence();
    for (const HWND child : std::vector(m_peer->Children())) {
        if (CWnd* window = FromHandle(child)) window->DestroyWindow();
    }
    if (m_peer->GetFrame() && IsWindowVisible()) ShowFrame(*m_peer->GetFrame(), false);
    SendMessage({WM_NCDESTROY});
    m_peer.reset();
}

qt::Peer& CWnd::GetPeer() const {
    if (!m_peer) throw std::logic_error("A window was used before its creation or after its end.");
    return *m_peer;
}

HWND CWnd::Handle() const {
    return m_peer ? m_peer->Handle() : HWND{};
}

CWnd* CWnd::FromHandle(HWND handle) {
    const qt::Peer* peer = qt::Peer::Find(handle);
    return peer ? &peer->Window() : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return GetPeer().Id();
}

CWnd* CWnd::GetParent() const {
    const qt::Peer* parent = GetPeer().Parent();
    return parent ? &parent->Window() : nullptr;
}

std::vector<CWnd*> CWnd::Children() const {
    std::vector<CWnd*> children;
    for (const HWND child : GetPeer().Children()) children.push_back(FromHandle(child));
    return children;
}

LRESULT CWnd::SendMessage(const Message& message) {
    return qt::Peer::Send(Handle(), message);
}

void CWnd::SendCommand(int id) {
    SendMessage({WM_COMMAND, static_cast<WPARAM>(id)});
}

std::string CWnd::GetWindowText() const {
    return qt::FromQt(GetPeer().Widget().windowTitle());
}

void CWnd::SetWindowText(std::string_view text) {
    GetPeer().Widget().setWindowTitle(qt::ToQt(text));
}

void CWnd::ShowWindow(bool show) {
    if (show == IsWindowVisible()) return;
    InvalidateBeneath(*this);
    if (qt::Frame* frame = GetPeer().GetFrame()) {
        ShowFrame(*frame, show);
    } else {
        GetPeer().Widget().setVisible(show);
    }
    InvalidateBeneath(*this);
    SendMessage({WM_SHOWWINDOW, show});
    if (!show) return;
    Invalidate();
    for (CWnd* child : Children()) child->Invalidate(false);
}

bool CWnd::IsWindowVisible() const {
    return !GetPeer().Widget().isHidden();
}

void CWnd::EnableWindow(bool enable) {
    if (enable == IsWindowEnabled()) return;
    GetPeer().Widget().setEnabled(enable);
    SendMessage({WM_ENABLE, enable});
}

bool CWnd::IsWindowEnabled() const {
    return GetPeer().Widget().isEnabled();
}

void CWnd::SetFocus() {
    if (GetPeer().GetFrame()) GetPeer().Widget().activateWindow();
    GetPeer().Widget().setFocus();
}

bool CWnd::HasFocus() const {
    return GetPeer().Widget().window()->focusWidget() == &GetPeer().Widget();
}

Rect CWnd::GetClientRect() const {
    return qt::FromQt(GetPeer().Client().rect());
}

Rect CWnd::GetRect() const {
    return qt::FromQt(GetPeer().Widget().geometry());
}

void CWnd::MoveWindow(const Rect& rect) {
    MoveWindow(rect.TopLeft());
    SetClientSize(rect.GetSize());
}

void CWnd::MoveWindow(Point topLeft) {
    if (topLeft == GetRect().TopLeft()) return;
    InvalidateBeneath(*this);
    GetPeer().Widget().move(qt::ToQt(topLeft));
    InvalidateBeneath(*this);
}

void CWnd::SetClientSize(Size size) {
    if (size == GetClientRect().GetSize()) return;
    InvalidateBeneath(*this);
    if (qt::Frame* frame = GetPeer().GetFrame()) {
        frame->SetClientSize(size);
    } else if (qt::Canvas* canvas = GetPeer().GetCanvas()) {
        canvas->Resize(size);
        Invalidate();
    } else {
        GetPeer().Widget().resize(qt::ToQt(size));
    }
    InvalidateBeneath(*this);
    SendMessage({WM_SIZE});
}

void CWnd::Invalidate(bool erase) {
    InvalidateRect(GetClientRect(), erase);
}

void CWnd::InvalidateRect(const Rect& rect, bool erase) {
    if (qt::Canvas* canvas = GetPeer().GetCanvas()) {
        canvas->Invalidate(rect, erase);
    } else {
        GetPeer().Widget().update();
    }
}

void CWnd::UpdateWindow() {
    if (qt::Canvas* canvas = GetPeer().GetCanvas()) canvas->PaintInvalid();
}

void CWnd::SetCapture() {
    qt::Input::Get().SetCapture(Handle());
}

void CWnd::ReleaseCapture() {
    qt::Input::Get().SetCapture({});
}

bool CWnd::HasCapture() const {
    return IsWindow() && qt::Input::Get().Capture() == Handle();
}

void CWnd::ClipCursor(const Rect& rect) {
    qt::Input::Get().Confine(Handle(), rect);
}

void CWnd::UnclipCursor() {
    qt::Input::Get().Confine({});
}

void CWnd::SetCursor(int cursorId) {
    GetPeer().SetCursor(cursorId);
}

int CWnd::GetCursor() const {
    return GetPeer().Cursor();
}

void CWnd::SetTimer(int timerId, Milliseconds interval) {
    qt::Timers::Get().Set(GetPeer().Handle(), timerId, interval);
}

void CWnd::KillTimer(int timerId) {
    qt::Timers::Get().Kill(Handle(), timerId);
}

LRESULT CWnd::WindowProc(const Message& message) {
    switch (message.id) {
        case WM_ERASEBKGND:
        case WM_PAINT: {
            CPaintDC dc(*this);
            message.id == WM_PAINT ? OnPaint(dc) : OnEraseBkgnd(dc);
            break;
        }
        case WM_MOUSEMOVE: OnMouseMove(message.MousePoint()); break;
        case WM_LBUTTONDOWN: OnLButtonDown(message.MousePoint()); break;
        case WM_LBUTTONUP: OnLButtonUp(message.MousePoint()); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(message.MousePoint()); break;
        case WM_RBUTTONDOWN: OnRButtonDown(message.MousePoint()); break;
        case WM_RBUTTONDBLCLK: OnRButtonDblClk(message.MousePoint()); break;
        case WM_CANCELMODE: OnCancelMode(); break;
        case WM_KEYDOWN: OnKeyDown(message.wParam); break;
        case WM_TIMER: OnTimer(message.wParam); break;
        case WM_SIZE: OnSize(); break;
        case WM_CLOSE: OnClose(); break;
        case WM_COMMAND: return OnCommand({message.wParam, Notification{HIWORD(message.lParam)}});
        default: return DispatchMessage(message);
    }
    return 0;
}

void CWnd::OnEraseBkgnd(CDC& dc) {
    dc.FillRect(GetClientRect(), kLightGrey);
}

}  // namespace lumox
