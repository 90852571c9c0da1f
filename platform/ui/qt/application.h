// The process's one QApplication, and the state of being inside a modal window.
#pragma once

#include "platform/ui/messages.h"

class QWidget;

namespace lumox::qt {

// Does nothing the second time. Throws when there is no display.
void StartApplication();

// Lives while a dialog, message box or the colour dialog has the user to itself.
class ModalScope {
public:
    // `dialog` is none for those that are Qt's own.
    explicit ModalScope(HWND dialog = {});
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

    // The innermost modal dialog of ours.
    static HWND Dialog();
    static QWidget* DialogWidget();
    // How many have been opened so far.
    static unsigned Count();

private:
    HWND m_outer;
    bool m_hidesWaitCursor;
};

}  // namespace lumox::qt
