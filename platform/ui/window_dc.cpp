#include "platform/ui/window_dc.h"

#include <stdexcept>

#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/peer.h"

namespace lumox {
namespace {

qt::Canvas& CanvasOf(const CWnd& window) {
    qt::Canvas* canvas = window.GetPeer().GetCanvas();
    if (!canvas) throw std::logic_error("A standard control cannot be drawn on.");
    return *canvas;
}

}  // namespace

// Shown at both ends, since a long loop may keep one context across its key polls.
CClientDC::CClientDC(CWnd& window) : CDC(CanvasOf(window).Surface()), m_window(window.Handle()) {
    CanvasOf(window).update();
}

CClientDC::~CClientDC() {
    if (const qt::Peer* peer = qt::Peer::Find(m_window)) peer->Client().update();
}

CPaintDC::CPaintDC(CWnd& window) : CClientDC(window) {
    SetVisibleArea(CanvasOf(window).PaintArea());
}

}  // namespace lumox
