/*
 * Each call handles one field, writing it to its control or reading it back as Writing() and
 * Reading() tell. A field that can't be read goes to Fail, which sets m_failed. Reading() is false
 * from then on, so the remaining calls of the pass do nothing. Nothing clears the flag, so an
 * object serves for one pass.
 */
#include "platform/ui/data_exchange.h"

#include <cmath>

#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"

namespace lumox {

void CDataExchange::Text(int id, std::string& value) {
    if (Writing()) m_dialog.SetDlgItemText(id, value);
    if (Reading()) value = m_dialog.GetDlgItemText(id);
}

// Returns what the caller is to store: the typed number if it is in range, otherwise `value` as it
// came.
int CDataExchange::ExchangeInteger(int id, int value, int minimum, int maximum) {
    if (Writing()) m_dialog.SetDlgItemInt(id, value);
    if (!Reading()) return value;

    const auto typed = m_dialog.GetDlgItemInt(id);
    if (typed && *typed >= minimum && *typed <= maximum) return *typed;
    Fail(id,
         typed ? Format("Please enter an integer between %d and %d.", minimum, maximum) : "Please enter an integer.");
    return value;
}

void CDataExchange::Text(int id, float& value, float minimum, float maximum) {
    if (Writing()) m_dialog.SetDlgItemText(id, Format("%g", value));
    // The text is rounded, so reading it back untouched would move the value.
    if (!Reading() || (m_dialog.GetDlgItemText(id) == Format("%g", value) && value >= minimum && value <= maximum))
        return;

    const auto typed = ParseDouble(m_dialog.GetDlgItemText(id));
    // Tested as a double, because casting one beyond the range of float is undefined: 1e39 stops
    // here.
    if (!typed || std::abs(*typed) > std::numeric_limits<float>::max()) return Fail(id, "Please enter a number.");
    const auto narrowed = static_cast<float>(*typed);
    if (narrowed < minimum || narrowed > maximum) {
        return Fail(id, Format("Please enter a number between %g and %g.", minimum, maximum));
    }
    value = narrowed;
}

void CDataExchange::Check(int id, bool& value) {
    if (Writing()) m_dialog.CheckDlgButton(id, value);
    if (Reading()) value = m_dialog.IsDlgButtonChecked(id);
}

void CDataExchange::Index(int id, int& value) {
    if (Writing()) m_dialog.Control<CItemList>(id).SetCurSel(value);
    if (Reading()) value = m_dialog.Control<CItemList>(id).GetCurSel();
}

void CDataExchange::Fail(int id, const std::string& message) {
    m_failed = true;
    MessageBox(message);
    auto& edit = m_dialog.Control<CEdit>(id);
    // Has to follow the message box, which activates its owner again when it closes.
    m_dialog.ReturnFocusTo(edit);
    edit.SelectAll();
}

}  // namespace lumox
