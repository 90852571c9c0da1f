// Window handles, the messages that windows are sent, and the notifications that controls send their dialog.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/keys.h"

namespace lumox {

// Names a window without keeping it alive; `HWND{}` is none. One word wide, so that it fits half a parameter.
enum class HWND : uint16_t {};

using WPARAM = uint16_t;
using LPARAM = uint32_t;
using LRESULT = int32_t;

constexpr uint32_t MAKELONG(int low, int high) {
    return static_cast<uint16_t>(low) | static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16;
}
constexpr uint16_t LOWORD(uint32_t value) {
    return static_cast<uint16_t>(value);
}
constexpr uint16_t HIWORD(uint32_t value) {
    return static_cast<uint16_t>(value >> 16);
}

enum : unsigned {
    WM_NCCREATE = 1,  // the first message; a result of 0 refuses the window
    WM_CREATE,
    WM_NCDESTROY,  // the last message
    WM_CLOSE,
    WM_SIZE,
    WM_ENABLE,      // wParam: enabled
    WM_SHOWWINDOW,  // wParam: shown
    WM_SETFOCUS,
    WM_KILLFOCUS,
    WM_CANCELMODE,  // a modal window is taking over from the one that holds the capture
    WM_PAINT,
    WM_ERASEBKGND,
    WM_TIMER,    // wParam: timer id
    WM_KEYDOWN,  // wParam: key code
    WM_KEYUP,
    WM_MOUSEMOVE,  // this and the buttons: lParam is the point in client coordinates
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_LBUTTONDBLCLK,
    WM_RBUTTONDOWN,
    WM_RBUTTONDBLCLK,
    WM_COMMAND,  // wParam: control or menu id; lParam: MAKELONG(control window, notification)
    WM_HSCROLL,  // wParam: SB_THUMBTRACK; lParam: the position
    WM_VSCROLL,
    WM_USER = 0x400,  // from here on, each window class has its own
};

inline constexpr WPARAM SB_THUMBTRACK = 5;

struct Message {
    unsigned id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    constexpr Point MousePoint() const {
        return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    }
};

// What a control reports in WM_COMMAND. Only the user's actions are reported, but for a slider's `Changed`.
// Window classes number their own notifications from 1.
enum class Notification : uint16_t {
    Clicked = 0,      // button, check box, radio button or menu item
    Changed = 0x100,  // edit, slider or scroll bar
    SelChanged,       // combo box or list box
    DoubleClicked,    // list box
    KillFocus,        // edit or combo box
    MouseUp,          // slider
    KeyUp,            // slider
    SpinUp,
    SpinDown,
    CloseUp,  // combo box: its list has closed, on a new item or not
};

// The commands that end a dialog, which are also the answers to a message box.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The id of a control that the code never addresses.
inline constexpr int IDC_STATIC = 0xFFFF;

}  // namespace lumox
