// Device contexts on windows. A window keeps its pixels, so what is drawn stays until something is drawn over it.
#pragma once

#include "platform/ui/dc.h"
#include "platform/ui/messages.h"

namespace lumox {

class CWnd;

// Draws anywhere in a dialog or in a window that paints itself, at any time.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd& window);
    ~CClientDC();

private:
    HWND m_window;
};

// For a window procedure's WM_PAINT: draws only where the window was invalidated.
class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd& window);
};

}  // namespace lumox
