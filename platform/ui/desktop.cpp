/*
 * Turns requests for message boxes, colours, the wait cursor and the screen size into Qt calls,
 * starting the Qt application first. The two dialogs open a ModalScope and then look for a current
 * Operator. If there is one, its answer is returned and no Qt dialog is built; otherwise the
 * dialog blocks until the user closes it. Help requests are passed to the one handler held in
 * g_helpHandler.
 */
#include "platform/ui/desktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QScreen>
#include <cstdlib>
#include <utility>

#include "platform/ui/automation.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"

namespace lumox {
namespace {

HelpHandler g_helpHandler;

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Stop: return QMessageBox::Critical;
        case MessageIcon::Warning: break;
    }
    return QMessageBox::Warning;
}

QMessageBox::StandardButtons ToQt(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Blocks in an event loop of its own, then makes the owner the active window again so that typing
// goes on there.
int RunAndReturnToOwner(QDialog& dialog) {
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget()) owner->activateWindow();
    return result;
}

}  // namespace

// A variable that is set but empty counts as missing. QT_QPA_PLATFORM counts as a display, so this
// is true after UseOffscreenDisplay.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void UseOffscreenDisplay() {
    // Qt reads this when the application object is made, so it must be set before the start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::StartApplication();
}

Size ScreenSize() {
    qt::StartApplication();
    return qt::FromQt(QApplication::primaryScreen()->size());
}

bool IsKeyDown(int key) {
    return qt::Input::Get().IsKeyDown(key);
}

CWaitCursor::CWaitCursor() {
    qt::StartApplication();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    // Qt keeps override cursors on a stack, so wait cursors may be nested.
    QApplication::restoreOverrideCursor();
}

int MessageBox(std::string_view text, const MessageOptions& options) {
    qt::StartApplication();
    const qt::ModalScope modal;
    if (Operator* automation = Operator::Current()) return automation->AnswerMessage(text, options);

    QMessageBox box(ToQt(options.icon), qt::ToQt(options.caption), qt::ToQt(text), ToQt(options.buttons),
                    qt::ModalScope::DialogWidget());
    // Otherwise Qt guesses the format, and text that looks like markup would be rendered as such.
    box.setTextFormat(Qt::PlainText);
    switch (RunAndReturnToOwner(box)) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        default: return IDCANCEL;
    }
}

std::optional<COLORREF> ChooseColor(COLORREF initial) {
    qt::StartApplication();
    const qt::ModalScope modal;
    if (Operator* automation = Operator::Current()) return automation->AnswerColor(initial);

    QColorDialog dialog(qt::ToQColor(initial), qt::ModalScope::DialogWidget());
    if (RunAndReturnToOwner(dialog) != QDialog::Accepted) return std::nullopt;
    return qt::FromQt(dialog.selectedColor());
}

void SetHelpHandler(HelpHandler handler) {
    g_helpHandler = std::move(handler);
}

void ShowHelp(std::string_view file, int context) {
    if (g_helpHandler) g_helpHandler(file, context);
}

}  // namespace lumox
