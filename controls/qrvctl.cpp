/*
 * Registers the slider and spin button window classes while the library loads, and wraps their
 * messages in exported functions. The setters and getters pack their arguments into one message
 * and pass it through Send, whose result goes back unchanged. The window procedures hand incoming
 * messages to the control classes.
 */
#include "controls/qrvctl.h"

#include "controls/slider.h"
#include "controls/spin_button.h"
#include "platform/ui/window_class.h"

namespace lumox {
namespace {

LRESULT SpinWndProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    // The three message arguments travel as one value, in the same form as for the slider.
    return ctl::ControlProc<ctl::SpinButton>(window, {message, wParam, lParam});
}

// While the library loads, and so before any module that imports it can open a dialog.
[[maybe_unused]] const bool kRegistered =
    RegisterClass(kSliderClass, MYSCROLLWNDPROC) && RegisterClass(kSpinClass, SpinWndProc);

LRESULT Send(HWND control, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) {
    // SendMessage returns once the control has handled the message, so handlers that the associate
    // runs in response finish inside the setter's call.
    return GuardExport<LRESULT>(-1, [&] { return SendMessage(control, message, wParam, lParam); });
}

}  // namespace

LRESULT MYSCROLLWNDPROC(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    return GuardExport<LRESULT>(0, [&] { return ctl::ControlProc<ctl::Slider>(window, {message, wParam, lParam}); });
}

LRESULT MSHWNDASSOCIATESET(HWND control, HWND associate) {
    return Send(control, MSM_HWNDASSOCIATESET, static_cast<WPARAM>(associate));
}

LRESULT MSHWNDASSOCIATEGET(HWND control) {
    return Send(control, MSM_HWNDASSOCIATEGET);
}

LRESULT MSDWRANGESET(HWND control, uint16_t minimum, uint16_t maximum) {
    // The minimum takes the low word and the maximum the high one: 0 to 100 is sent as 100 * 65536
    // = 6553600.
    return Send(control, MSM_DWRANGESET, 0, MAKELONG(minimum, maximum));
}

LRESULT MSDWRANGEGET(HWND control) {
    return Send(control, MSM_DWRANGEGET);
}

LRESULT MSWCURRENTPOSSET(HWND control, uint16_t position) {
    // The parameter is unsigned, so a caller's -1 arrives as 65535.
    return Send(control, MSM_WCURRENTPOSSET, position);
}

LRESULT MSWCURRENTPOSGET(HWND control) {
    return Send(control, MSM_WCURRENTPOSGET);
}

LRESULT MSFNOPEGSCROLLSET(HWND control, uint16_t flag) {
    return Send(control, MSM_FNOPEGSCROLLSET, flag);
}

LRESULT MSFNOPEGSCROLLGET(HWND control) {
    return Send(control, MSM_FNOPEGSCROLLGET);
}

LRESULT MSFINVERTRANGESET(HWND control, uint16_t flag) {
    return Send(control, MSM_FINVERTRANGESET, flag);
}

LRESULT MSFINVERTRANGEGET(HWND control) {
    return Send(control, MSM_FINVERTRANGEGET);
}

LRESULT MSCRCOLORSET(HWND control, uint16_t slot, COLORREF color) {
    // The slot goes in wParam and the colour in lParam, which has room for all 32 bits of it.
    return Send(control, MSM_CRCOLORSET, slot, color);
}

LRESULT MSCRCOLORGET(HWND control, uint16_t slot) {
    return Send(control, MSM_CRCOLORGET, slot);
}

}  // namespace lumox
