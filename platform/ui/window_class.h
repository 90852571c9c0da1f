// Window classes: controls that a library implements with a window procedure, and that templates place by name.
#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "platform/ui/window.h"

namespace lumox {

using WNDPROC = LRESULT (*)(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// False when the name is taken.
bool RegisterClass(std::string_view name, WNDPROC procedure);

// Does nothing, and returns 0, when `window` is none.
LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

// A window of a registered class. All its messages go to the class's procedure.
class CClassWindow : public CWnd {
public:
    ~CClassWindow() override;

    // False when there is no such class or its procedure refuses.
    bool Create(std::string_view className, uint32_t style, CWnd& parent, const Rect& rect, int id);

    uint32_t GetStyle() const { return m_style; }
    // Whatever the procedure keeps for this window.
    std::any& Extra() { return m_extra; }

protected:
    LRESULT WindowProc(const Message& message) override;

private:
    WNDPROC m_procedure = nullptr;
    uint32_t m_style = 0;
    std::any m_extra;
};

}  // namespace lumox
