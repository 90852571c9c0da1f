#include "platform/ui/window_class.h"

#include <map>
#include <string>

#include "platform/ui/qt/peer.h"

namespace lumox {
namespace {

// Libraries register their classes while they load, which may be before this file's own statics are made.
std::map<std::string, WNDPROC, std::less<>>& Classes() {
    static std::map<std::string, WNDPROC, std::less<>> classes;
    return classes;
}

}  // namespace

bool RegisterClass(std::string_view name, WNDPROC procedure) {
    return Classes().emplace(name, procedure).second;
}

LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    return qt::Peer::Send(window, {message, wParam, lParam});
}

// Here rather than in the base, where the procedure could no longer be told.
CClassWindow::~CClassWindow() {
    DestroyWindow();
}

bool CClassWindow::Create(std::string_view className, uint32_t style, CWnd& parent, const Rect& rect, int id) {
    const auto found = Classes().find(className);
    if (found == Classes().end()) return false;
    m_procedure = found->second;
    m_style = style;
    CreateChild(parent, rect, id);
    GetPeer().Widget().setFocusPolicy(Qt::TabFocus);
    if (SendMessage({WM_NCCREATE}) == 0) {
        DestroyWindow();
        return false;
    }
    SendMessage({WM_CREATE});
    return true;
}

LRESULT CClassWindow::WindowProc(const Message& message) {
    return m_procedure(Handle(), message.id, message.wParam, message.lParam);
}

}  // namespace lumox
