/*
 * Starts the dialog narrowed to its separator and widens it again on request. Controls right of
 * the separator are disabled while hidden, so the keyboard cannot reach them.
 */
#include "effects/pieces/collapsible_panel.h"

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/layout.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

void CCollapsiblePanel::Refresh() {
    // The saved width doubles as the sign that the panel has been collapsed, so later refreshes
    // leave an opened panel alone. It must be read before the dialog shrinks.
    if (m_fullDialogWidth != 0) return;
    m_fullDialogWidth = m_dialog.GetClientRect().Width();
    EnableControls(false);
    SetDialogWidth(m_dialog.GetDlgItemRect(IDC_SEPARATOR).right + layout::kDialogMargin);
}

bool CCollapsiblePanel::OnCommand(Command command) {
    if (!m_buttonId || command != Clicked(*m_buttonId)) return false;
    Open();
    m_dialog.EnableDlgItems({*m_buttonId}, false);
    return true;
}

void CCollapsiblePanel::Open() {
    m_open = true;
    EnableControls(true);
    SetDialogWidth(m_fullDialogWidth);
    // Comes after the blanket enabling, which ignores the state that single controls should have.
    m_dialog.UpdateControlStates();
}

void CCollapsiblePanel::EnableControls(bool enable) const {
    const int edge = m_dialog.GetDlgItemRect(IDC_SEPARATOR).right;
    for (CWnd* control : m_dialog.Children()) {
        if (control->GetRect().left >= edge) control->EnableWindow(enable);
    }
}

void CCollapsiblePanel::SetDialogWidth(int width) const {
    m_dialog.SetClientSize({width, m_dialog.GetClientRect().Height()});
    m_dialog.Invalidate();
}

}  // namespace lumox::fx
