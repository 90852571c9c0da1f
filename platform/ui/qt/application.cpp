#include "platform/ui/qt/application.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <clocale>
#include <stdexcept>

#include "platform/base/user_hooks.h"
#include "platform/ui/desktop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/peer.h"

namespace lumox::qt {
namespace {

HWND g_modalDialog{};
unsigned g_modalCount = 0;

// A desktop's theme may ask for icons on the buttons of the windows that Qt makes whole, message boxes and the colour
// dialog, and on no other button of the system.
class PlainButtonsStyle final : public QProxyStyle {
public:
    PlainButtonsStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The same on every desktop, since dialogs are laid out in pixels and paint in the face colour themselves.
void SetLook() {
    QApplication::setStyle(new PlainButtonsStyle);  // the application owns it

    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);

    QPalette palette(ToQColor(kLightGrey), ToQColor(kLightGrey));
    palette.setColor(QPalette::Highlight, ToQColor(RGB(0, 0, 128)));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(kLightGrey));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, ToQColor(kGrey));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, ToQColor(kGrey));
    }
    QApplication::setPalette(palette);
}

// Without a desktop Qt remarks on all that is missing, though nothing here needs it.
void ReportUnlessAboutDesktop(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith("This plugin does not support") || text.contains("XDG_RUNTIME_DIR")) return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

void StartApplication() {
    if (QApplication::instance()) return;
    if (!HasDisplay()) throw std::runtime_error("There is no display to open a window on.");

    static int argc = 1;
    static char name[] = "lumox";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler(ReportUnlessAboutDesktop);
    QApplication::setDesktopSettingsAware(false);
    // Never deleted: modules may have windows for as long as the process runs.
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    SetLook();
    Input::Get().Install();
    SetUserHooks({.showMessage = [](std::string_view text) { MessageBox(text); },
                  .pollKeyDown = [] { return Input::Get().PollKeyDown(); }});
}

ModalScope::ModalScope(HWND dialog) : m_outer(g_modalDialog), m_hidesWaitCursor(QApplication::overrideCursor()) {
    Input::Get().CancelMode();
    ++g_modalCount;
    if (dialog != HWND{}) g_modalDialog = dialog;
    if (m_hidesWaitCursor) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ModalScope::~ModalScope() {
    if (m_hidesWaitCursor) QApplication::restoreOverrideCursor();
    g_modalDialog = m_outer;
}

HWND ModalScope::Dialog() {
    return g_modalDialog;
}

QWidget* ModalScope::DialogWidget() {
    const Peer* peer = Peer::Find(g_modalDialog);
    return peer ? &peer->Widget() : nullptr;
}

unsigned ModalScope::Count() {
    return g_modalCount;
}

}  // namespace lumox::qt
