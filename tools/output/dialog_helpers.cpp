/*
 * Shared handling of lists, number edits and spin buttons. The two functions that map commands
 * only install handlers, which run later and work through references to the dialog and the value,
 * so both must live as long as the handlers do. A spin button starts from the stored value and not
 * from the edit's text, so the edit should be read as the user types.
 */
#include "tools/output/dialog_helpers.h"

#include <algorithm>

#include "platform/ui/desktop.h"

namespace lumox::tools {

std::optional<int> IndexOf(std::span<const int> values, int64_t value) {
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) return std::nullopt;
    return static_cast<int>(found - values.begin());
}

int16_t SelectionIn(const CDialog& dialog, int listId) {
    // A list without a selection reports -1, which becomes 0 here so that callers can use the
    // result as an index.
    return static_cast<int16_t>(std::max(dialog.Control<CComboBox>(listId).GetCurSel(), 0));
}

void SelectIn(const CDialog& dialog, int listId, int index) {
    dialog.Control<CComboBox>(listId).SetCurSel(index);
}

void ReadControlsOnEdit(CDialog& dialog, int editId) {
    dialog.MapCommand(KillFocus(editId), [&dialog] { dialog.ReadControls(); });
    dialog.MapCommand(Changed(editId), [&dialog, editId] {
        // Emptying the edit on the way to another number deserves no complaint.
        if (!dialog.GetDlgItemText(editId).empty()) dialog.ReadControls();
    });
}

void StepOnSpin(CDialog& dialog, int spinId, int16_t& value, int step, int maximum) {
    dialog.MapCommand(SpinUp(spinId), [&dialog, &value, step, maximum] {
        // A step that would pass the maximum is dropped, not shortened: with step 50 and maximum
        // 8000, 7960 stays as it is.
        if (value + step <= maximum) value = static_cast<int16_t>(value + step);
        dialog.WriteControls();
    });
    dialog.MapCommand(SpinDown(spinId), [&dialog, &value, step] {
        // Strictly greater keeps the value at 1 or more: with step 50, 80 becomes 30, but 50
        // stays.
        if (value > step) value = static_cast<int16_t>(value - step);
        dialog.WriteControls();
    });
}

bool CheckEdit(const CDialog& dialog, int editId, int minimum, int maximum, std::string_view complaint) {
    const auto value = dialog.GetDlgItemInt(editId);
    // Text that is no number leaves `value` empty and draws the same complaint as a number out of
    // range.
    if (value && *value >= minimum && *value <= maximum) return true;
    MessageBox(complaint);
    return false;
}

}  // namespace lumox::tools
