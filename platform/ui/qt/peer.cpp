/*
 * Keeps the registers by which a window is found, one by handle and one by widget, and runs the
 * windows' code for Qt's events. A peer enters itself in both registers when it is made and leaves
 * them when it is destroyed, so a handle kept too long finds nothing. Deliver and FromEventLoop
 * drop what comes for a window that is gone or silenced, or during a poll, while Send checks only
 * that the window exists.
 */
#include "platform/ui/qt/peer.h"

#include <QPixmap>
#include <unordered_map>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/timers.h"
#include "platform/ui/resources.h"

namespace lumox::qt {
namespace {

std::unordered_map<HWND, Peer*> g_byHandle;
std::unordered_map<const QObject*, Peer*> g_byWidget;

// Counts on and wraps, so that the handle of a destroyed window stays unused for as long as possible.
HWND NewHandle() {
    // Sixteen bits, because CommandMessage packs the handle into half of a long. After 65535 comes
    // 0, which is skipped as the null handle, and then 1 unless it is still in use.
    static uint16_t last = 0;
    do {
        ++last;
    } while (last == 0 || g_byHandle.contains(HWND{last}));
    return HWND{last};
}

QCursor MakeCursor(int cursorId) {
    if (cursorId == IDC_ARROW) return Qt::ArrowCursor;
    if (cursorId == IDC_CROSS) return Qt::CrossCursor;
    const CursorImage image = LoadCursor(cursorId);
    return QCursor(QPixmap::fromImage(ToQt(image.picture)), image.hotSpot.x, image.hotSpot.y);
}

}  // namespace

Peer& Peer::Attach(CWnd& window, QWidget* widget, CWnd* parent, int id) {
    // Without this, reset() would delete an earlier peer only after the new one had registered
    // itself.
    window.DestroyWindow();
    window.m_peer.reset(new Peer(window, widget, parent ? parent->Handle() : HWND{}, id));
    return *window.m_peer;
}

Peer::Peer(CWnd& window, QWidget* widget, HWND parent, int id)
    : m_window(window),
      m_widget(widget),
      m_frame(dynamic_cast<Frame*>(widget)),
      m_client(m_frame ? &m_frame->Client() : widget),
      m_handle(NewHandle()),
      m_parent(parent),
      m_id(id),
      m_module(CurrentModule()) {
    g_byHandle[m_handle] = this;
    // A frame and its canvas are two keys for one peer, so events on either find it; for other
    // windows both lines set the same entry.
    g_byWidget[m_widget] = this;
    g_byWidget[m_client] = this;
    if (Canvas* canvas = GetCanvas()) canvas->SetWindow(m_handle);
    if (Peer* holder = Parent()) holder->m_children.push_back(m_handle);
}

Peer::~Peer() {
    // Input, timers, parent and registers let go first, because deleting the widget can still
    // raise events, such as a loss of focus, and these must find no peer.
    Input::Get().Forget(m_handle);
    Timers::Get().KillAll(m_handle);
    if (Peer* holder = Parent()) std::erase(holder->m_children, m_handle);
    g_byHandle.erase(m_handle);
    g_byWidget.erase(m_widget);
    g_byWidget.erase(m_client);
    m_widget->blockSignals(true);
    delete m_widget;
}

Peer* Peer::Find(HWND handle) {
    const auto found = g_byHandle.find(handle);
    return found == g_byHandle.end() ? nullptr : found->second;
}

Peer* Peer::Find(const QObject* widget) {
    const auto found = g_byWidget.find(widget);
    return found == g_byWidget.end() ? nullptr : found->second;
}

Canvas* Peer::GetCanvas() const {
    return dynamic_cast<Canvas*>(m_client);
}

void Peer::SetCursor(int cursorId) {
    if (cursorId == m_cursor) return;
    // Must cover MakeCursor, whose LoadCursor call then runs under the module in which the window
    // was made.
    const ModuleScope resources(m_module);
    Client().setCursor(MakeCursor(cursorId));
    m_cursor = cursorId;
}

bool Peer::IsSilenced() const {
    // Climbs through the parents but stops at a frame: silencing a dialog silences its controls,
    // but not a top-level window that it owns.
    return m_silenced || (!GetFrame() && Parent() && Parent()->IsSilenced());
}

LRESULT Peer::Send(HWND handle, const Message& message) {
    Peer* peer = Find(handle);
    if (!peer) return 0;
    const ModuleScope resources(peer->m_module);
    return peer->m_window.WindowProc(message);
}

void Peer::FromEventLoop(HWND handle, const std::function<void()>& work) {
    const Peer* peer = Find(handle);
    // The work is dropped and not postponed; whoever needs it after a poll goes through
    // Input::Post.
    if (!peer || peer->IsSilenced() || Input::Get().IsPolling()) return;
    try {
        const ModuleScope resources(peer->m_module);
        work();
    } catch (const std::exception&) {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(ModalScope::Dialog()));
        // Without a modal dialog to end, the exception goes on to the caller.
        if (!dialog) throw;
        dialog->Abort(std::current_exception());
    }
}

void Peer::Deliver(HWND handle, const Message& message) {
    FromEventLoop(handle, [&] { Send(handle, message); });
}

Message Peer::CommandMessage(Notification notification) const {
    return {WM_COMMAND, static_cast<WPARAM>(m_id),
            MAKELONG(static_cast<int>(m_handle), static_cast<int>(notification))};
}

}  // namespace lumox::qt
