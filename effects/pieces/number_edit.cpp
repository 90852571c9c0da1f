#include "effects/pieces/number_edit.h"

#include <algorithm>

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

void CNumberEdit::Refresh() {
    m_dialog.SetDlgItemInt(m_id, m_value);
}

bool CNumberEdit::OnCommand(Command command) {
    const bool everyKey = m_options.entry == Entry::OnEveryKey;
    if (command == Changed(m_id) && everyKey) {
        // Emptying the edit on the way to another number deserves no complaint; leaving it empty does.
        if (!IsEmpty()) Enter();
    } else if (command == KillFocus(m_id)) {
        if (!everyKey || IsEmpty()) Enter();
    } else if (command == SpinUp(m_options.spinId)) {
        Spin(1);
    } else if (command == SpinDown(m_options.spinId)) {
        Spin(-1);
    } else {
        return false;
    }
    return true;
}

bool CNumberEdit::IsEmpty() const {
    return m_dialog.GetDlgItemText(m_id).empty();
}

bool CNumberEdit::IsEdited() const {
    return m_dialog.GetDlgItemInt(m_id) != m_value;
}

// A stored number that the user has not touched is let through: two such edits would pass the focus to and fro.
bool CNumberEdit::Read() {
    if (!IsEdited()) return true;
    CDataExchange exchange(m_dialog, CDataExchange::Direction::FromControls);
    exchange.Text(m_id, m_value, m_options.min, m_options.max);
    return !exchange.Failed();
}

bool CNumberEdit::Enter() {
    if (!Read()) return false;
    Store();
    return true;
}

void CNumberEdit::Spin(int change) {
    if (!Read()) return;
    m_value = std::clamp(m_value + change, m_options.min, m_options.max);
    Refresh();
    Store();
}

void CNumberEdit::Store() {
    if (m_options.onEntered) m_options.onEntered();
    m_dialog.StoreChange();
}

}  // namespace lumox::fx
