// qrvctl: the slider (window class "myscroll") and the spin button ("myspin"). Loading the library registers both.
//
// A control reports to its associate, at first its parent, by sent messages. Positions and ranges are unsigned 16-bit.
// Each function sends the control one message and returns its result; a destroyed control gives 0.
#pragma once

#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/module.h"
#include "platform/ui/messages.h"

namespace lumox {

inline constexpr char kSliderClass[] = "myscroll";
inline constexpr char kSpinClass[] = "myspin";

// Styles. A control that is not vertical is horizontal; the last two are only kept and reported.
inline constexpr uint32_t MSS_VERTICAL = 0x0001;
inline constexpr uint32_t MSS_HORIZONTAL = 0x0002;
inline constexpr uint32_t MSS_NOPEGSCROLL = 0x0004;
inline constexpr uint32_t MSS_INVERTRANGE = 0x0010;

// Messages to a control; the functions below describe them.
enum : unsigned {
    MSM_HWNDASSOCIATESET = WM_USER + 1,
    MSM_HWNDASSOCIATEGET,
    MSM_DWRANGESET,
    MSM_DWRANGEGET,
    MSM_WCURRENTPOSSET,
    MSM_WCURRENTPOSGET,
    MSM_FNOPEGSCROLLSET,
    MSM_FNOPEGSCROLLGET,
    MSM_FINVERTRANGESET,
    MSM_FINVERTRANGEGET,
    MSM_CRCOLORSET,
    MSM_CRCOLORGET,
};

// Messages to the associate: wParam is the control's id, lParam its position.
enum : unsigned {
    MSN_BEGINTRACK = WM_USER + 13,  // slider: the thumb was pressed (lParam 0); spin button: each step
    MSN_TRACKPOS,                   // the slider moved, was asked to move, or was set from code
    MSN_ENDTRACK,                   // the mouse button was released on the slider
    MSN_KEYRELEASE,                 // a key that moves the slider was released
};

// WM_COMMAND notifications to the associate.
inline constexpr Notification MSN_ASSOCIATEADDED{1};
inline constexpr Notification MSN_ASSOCIATEREMOVED{2};
inline constexpr Notification MSN_RANGECHANGING{3};

// The old associate, or -1 when `associate` is no window.
LUMOX_EXPORT LRESULT MSHWNDASSOCIATESET(HWND control, HWND associate);
LUMOX_EXPORT LRESULT MSHWNDASSOCIATEGET(HWND control);

// MAKELONG(old minimum, old maximum), or -1 unless minimum < maximum. A position that is not strictly inside the new
// range moves to its middle, which is reported by WM_HSCROLL or WM_VSCROLL. The control is not repainted.
LUMOX_EXPORT LRESULT MSDWRANGESET(HWND control, uint16_t minimum, uint16_t maximum);
LUMOX_EXPORT LRESULT MSDWRANGEGET(HWND control);

// The old position, or -1 when `position` is out of range. Before it returns a slider sends MSN_TRACKPOS, as for a move
// by the user and even when the position stays; a spin button sends WM_HSCROLL or WM_VSCROLL.
LUMOX_EXPORT LRESULT MSWCURRENTPOSSET(HWND control, uint16_t position);
LUMOX_EXPORT LRESULT MSWCURRENTPOSGET(HWND control);

// Setting gives 1 when the style was set before, else 0; getting gives the style's bit.
LUMOX_EXPORT LRESULT MSFNOPEGSCROLLSET(HWND control, uint16_t flag);
LUMOX_EXPORT LRESULT MSFNOPEGSCROLLGET(HWND control);
LUMOX_EXPORT LRESULT MSFINVERTRANGESET(HWND control, uint16_t flag);
LUMOX_EXPORT LRESULT MSFINVERTRANGEGET(HWND control);

// Slots 0 to 4 are only kept and reported, and start at 0xFFFFFFFF. Both give what the slot held; 0 for any other slot.
LUMOX_EXPORT LRESULT MSCRCOLORSET(HWND control, uint16_t slot, COLORREF color);
LUMOX_EXPORT LRESULT MSCRCOLORGET(HWND control, uint16_t slot);

// The slider's window procedure.
LUMOX_EXPORT LRESULT MYSCROLLWNDPROC(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

}  // namespace lumox
