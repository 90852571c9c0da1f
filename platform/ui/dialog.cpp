/*
 * Builds a dialog from its template, runs it modal or modeless, and ends it on a command. DoModal
 * and Create share CreateFromTemplate, which makes the window, menu and controls, and Initialize,
 * which calls OnInitDialog before anything is shown. A modal run then lets an Operator work the
 * dialog or waits in an event loop, until EndDialog stores m_result and quits that loop.
 * WindowProc turns Enter and Escape into commands, and OnOK ends the dialog only if ReadControls
 * succeeds.
 */
#include "platform/ui/dialog.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <utility>

#include "platform/base/text.h"
#include "platform/ui/automation.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/resources.h"

namespace lumox {

// Keeps the module that is current now, as another may be current by the time DoModal or Create
// loads the template.
CDialog::CDialog(int templateId, CWnd* parent)
    : m_templateId(templateId), m_module(CurrentModule()), m_parent(parent) {}

// The window goes before the controls, so that their going tells nobody.
CDialog::~CDialog() {
    DestroyWindow();
}

DialogTemplate CDialog::LoadTemplate() const {
    return LoadDialogTemplate(m_templateId);
}

void CDialog::CreateFromTemplate() {
    qt::StartApplication();
    const DialogTemplate description = LoadTemplate();
    // A parent without a window is passed over in favour of the dialog of the current modal scope.
    CWnd* owner = m_parent && m_parent->IsWindow() ? m_parent : FromHandle(qt::ModalScope::Dialog());
    auto* frame = new qt::Frame(owner ? &owner->GetPeer().Widget() : nullptr, Qt::Dialog, description.size);
    qt::Peer::Attach(*this, frame, owner, m_templateId);
    SetWindowText(description.caption);

    // Lets the same object run again without the result of its last run.
    m_result.reset();
    m_menu = description.menu.empty() ? nullptr : std::make_unique<CMenu>(*this, description.menu);
    m_controls = qt::CreateControls(*this, description.controls);
    for (const ControlTemplate& control : description.controls) {
        if (control.isDefault) m_defaultId = control.id;
    }
}

void CDialog::Initialize() {
    OnInitDialog();
    // OnInitDialog may already have ended the dialog, which is then never shown.
    if (HasEnded()) return;

    qt::Frame& frame = *GetPeer().GetFrame();
    frame.Center();
    frame.show();
    frame.activateWindow();
    // Leaves the focus alone if OnInitDialog has set it.
    if (!frame.focusWidget()) NextDlgCtrl();
    // Not erased: the face is still clean but for what the dialog has just drawn on it.
    Invalidate(false);
    for (CWnd* child : Children()) child->Invalidate(false);
}

int CDialog::DoModal() {
    const ModuleScope resources(m_module);
    // Destroys the window on every way out, exceptions included. Its place matters: the modal
    // scope below ends before the window goes, and the module scope above outlasts both.
    const auto close = qScopeGuard([this] { DestroyWindow(); });
    CreateFromTemplate();
    const qt::ModalScope modal(Handle());
    GetPeer().Widget().setWindowModality(Qt::ApplicationModal);
    Initialize();

    if (Operator* automation = Operator::Current(); automation && !HasEnded()) {
        PumpMessages();
        // If the operator returns with the dialog still open, the event loop below takes over.
        if (!HasEnded()) automation->Operate(*this);
    }
    if (!HasEnded()) {
        QEventLoop loop;
        m_endLoop = [&loop] { loop.quit(); };
        loop.exec(QEventLoop::DialogExec);
        // The function refers to the local `loop`, so it must not outlive this block.
        m_endLoop = {};
    }
    // The exchange empties m_error, so that a later run does not throw it again.
    if (m_error) std::rethrow_exception(std::exchange(m_error, {}));
    return m_result.value_or(IDCANCEL);
}

void CDialog::Create() {
    const ModuleScope resources(m_module);
    CreateFromTemplate();
    Initialize();
    UpdateWindow();
}

// Does not destroy the window, so a handler may call this and still return through the dialog;
// DoModal destroys it afterwards. Before the loop has started, only the result is stored, and
// DoModal then skips the loop.
void CDialog::EndDialog(int result) {
    m_result = result;
    if (IsWindow()) GetPeer().Silence();
    if (m_endLoop) m_endLoop();
}

// Holds the exception until DoModal rethrows it, because Qt does not support exceptions that pass
// through its event loop.
void CDialog::Abort(std::exception_ptr error) {
    m_error = std::move(error);
    EndDialog(IDCANCEL);
}

CWnd* CDialog::FindDlgItem(int id) const {
    for (const auto& control : m_controls) {
        if (control->IsWindow() && control->GetDlgCtrlID() == id) return control.get();
    }
    return nullptr;
}

// For controls that must exist: throws where FindDlgItem returns null.
CWnd& CDialog::GetDlgItem(int id) const {
    CWnd* control = FindDlgItem(id);
    if (!control) throw std::logic_error(Format("Dialog %d has no control %d.", m_templateId, id));
    return *control;
}

CMenu& CDialog::GetMenu() const {
    if (!m_menu || !IsWindow()) throw std::logic_error(Format("Dialog %d has no menu.", m_templateId));
    return *m_menu;
}

std::optional<int> CDialog::GetDlgItemInt(int id) const {
    return ParseInt(GetDlgItemText(id));
}

void CDialog::EnableDlgItems(std::span<const int> ids, bool enable) const {
    for (const int id : ids) GetDlgItem(id).EnableWindow(enable);
}

void CDialog::ShowDlgItems(std::span<const int> ids, bool show) const {
    for (const int id : ids) GetDlgItem(id).ShowWindow(show);
}

CWnd* CDialog::GetFocus() const {
    const qt::Peer* focused = qt::Peer::Find(GetPeer().Widget().focusWidget());
    // Null too when the focus is on the dialog's own window and not on a control.
    return focused && focused != &GetPeer() ? &focused->Window() : nullptr;
}

void CDialog::NextDlgCtrl() {
    GetPeer().GetFrame()->focusNextChild();
}

void CDialog::ReturnFocusTo(CWnd& control) {
    control.GetPeer().Widget().setFocus(Qt::ActiveWindowFocusReason);
}

// On failure, fields exchanged before the bad one have already stored their new values.
bool CDialog::ReadControls() {
    CDataExchange exchange(*this, CDataExchange::Direction::FromControls);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

void CDialog::WriteControls() {
    CDataExchange exchange(*this, CDataExchange::Direction::ToControls);
    DoDataExchange(exchange);
}

void CDialog::OnOK() {
    if (ReadControls()) EndDialog(IDOK);
}

// A push button that has the focus takes precedence over the template's default button. If the
// chosen button is disabled, nothing happens, and the other is not tried.
void CDialog::PressDefaultButton() {
    const CWnd* focus = GetFocus();
    const bool onPushButton = focus && qobject_cast<QPushButton*>(&focus->GetPeer().Widget());
    const CWnd* button = onPushButton ? focus : FindDlgItem(m_defaultId);
    if (button && button->IsWindowEnabled()) SendCommand(button->GetDlgCtrlID());
}

LRESULT CDialog::WindowProc(const Message& message) {
    if (message.id == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        SendCommand(IDCANCEL);
        return 0;
    }
    if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN) {
        PressDefaultButton();
        return 0;
    }

    const LRESULT result = CWnd::WindowProc(message);
    // The base class goes first, so a handler that returns nonzero for IDOK or IDCANCEL replaces
    // OnOK or OnCancel. A nonzero high word in lParam rules out both as well.
    const bool unmappedClick = message.id == WM_COMMAND && result == 0 && HIWORD(message.lParam) == 0;
    if (unmappedClick && message.wParam == IDOK) OnOK();
    if (unmappedClick && message.wParam == IDCANCEL) OnCancel();
    return result;
}

}  // namespace lumox
