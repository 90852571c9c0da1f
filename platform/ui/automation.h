// Working the user interface without a user: for the host's screenshots and for the tests.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"

namespace lumox {

// While one lives, it is asked wherever the user would be waited for.
class Operator {
public:
    Operator();
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;
    virtual ~Operator();

    static Operator* Current();

    // Called once the modal dialog is on the screen and painted. It is to be ended before this returns.
    virtual void Operate(CDialog& dialog) = 0;
    virtual int AnswerMessage(std::string_view text, const MessageOptions& options) = 0;
    virtual std::optional<COLORREF> AnswerColor(COLORREF initial) = 0;

private:
    Operator* m_outer;
};

// Delivers the input that is waiting, and paints what is invalid.
void PumpMessages();
// Moves the clock on, running each timer at its moment.
void AdvanceClock(ManualClock& clock, Milliseconds by);

// The window as the user sees it, controls included.
CBitmap GrabWindow(CWnd& window);
[[nodiscard]] bool SaveScreenshot(CWnd& window, std::string_view pngPath);

}  // namespace lumox
