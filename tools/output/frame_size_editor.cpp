/*
 * Keeps a width and a height in step with two edit controls, writing into the caller's fields
 * through references as the user types. While the lock is on, either edit drives the other at 4:3;
 * when an edit loses the focus, the lock is clicked or the size is accepted, the height is derived
 * from the width. Typing is held only to the upper bounds, and Accept alone applies the lower
 * ones.
 */
#include "tools/output/frame_size_editor.h"

#include <string>

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "tools/output_settings.h"

namespace lumox::tools {
namespace {

// Enough for the largest extent, 1280.
constexpr int kDigits = 4;

// The lower bound waits for OK, since every number starts small while it is typed.
void ExchangeExtent(CDataExchange& exchange, int editId, uint16_t& extent, int maximum) {
    int value = extent;
    exchange.Text(editId, value, 0, maximum);
    extent = static_cast<uint16_t>(value);
}

}  // namespace

CFrameSizeEditor::CFrameSizeEditor(CDialog& dialog, std::string_view subject, const FrameSizeIds& ids,
                                   const Fields& fields)
    : m_dialog(dialog), m_subject(subject), m_ids(ids), m_fields(fields) {
    dialog.MapMessages(this, {
                                 {Changed(ids.width), &CFrameSizeEditor::OnWidthChange},
                                 {Changed(ids.height), &CFrameSizeEditor::OnHeightChange},
                                 {KillFocus(ids.width), &CFrameSizeEditor::OnWidthKillFocus},
                                 {KillFocus(ids.height), &CFrameSizeEditor::OnHeightKillFocus},
                                 {Clicked(ids.lock), &CFrameSizeEditor::OnLockAspect},
                             });
}

void CFrameSizeEditor::Show() {
    for (const int id : {m_ids.width, m_ids.height}) m_dialog.Control<CEdit>(id).LimitText(kDigits);
    m_dialog.CheckDlgButton(m_ids.lock, m_fields.locked != 0);
    CDataExchange exchange(m_dialog, CDataExchange::Direction::ToControls);
    DoDataExchange(exchange);
}

void CFrameSizeEditor::DoDataExchange(CDataExchange& exchange) {
    ExchangeExtent(exchange, m_ids.height, m_fields.height, kLargestOutput.height);
    ExchangeExtent(exchange, m_ids.width, m_fields.width, kLargestOutput.width);
}

bool CFrameSizeEditor::Accept() {
    m_fields.width = NumberIn(m_ids.width);
    m_fields.height = NumberIn(m_ids.height);
    // With the lock on, this replaces the height just read. The bounds are 4:3 themselves, 32 by
    // 24 and 1280 by 960, so a valid width gives a valid height.
    ShowLockedHeight();
    return CheckExtent("Width", m_fields.width, kSmallestOutput.width, kLargestOutput.width) &&
           CheckExtent("Height", m_fields.height, kSmallestOutput.height, kLargestOutput.height);
}

void CFrameSizeEditor::OnWidthChange() {
    if (ReadWhileTyping(m_ids.width, m_fields.width, kLargestOutput.width)) ShowLockedHeight();
}

void CFrameSizeEditor::OnHeightChange() {
    if (!ReadWhileTyping(m_ids.height, m_fields.height, kLargestOutput.height) || !m_fields.locked) return;
    // Multiplies first, as 4 / 3 alone would be 1 in whole numbers; a height of 100 gives 133.
    m_fields.width = static_cast<uint16_t>(m_fields.height * 4 / 3);
    m_dialog.SetDlgItemInt(m_ids.width, m_fields.width);
}

void CFrameSizeEditor::OnWidthKillFocus() {
    // An edit that holds no number, or 0, is refilled with the width last stored.
    if (const uint16_t width = NumberIn(m_ids.width)) {
        m_fields.width = width;
        ShowLockedHeight();
    } else {
        m_dialog.SetDlgItemInt(m_ids.width, m_fields.width);
    }
}

void CFrameSizeEditor::OnHeightKillFocus() {
    m_fields.height = NumberIn(m_ids.height);
    ShowLockedHeight();
}

void CFrameSizeEditor::OnLockAspect() {
    m_fields.locked = m_dialog.IsDlgButtonChecked(m_ids.lock);
    // Switching the lock on keeps the width and changes the height.
    ShowLockedHeight();
}

bool CFrameSizeEditor::ReadWhileTyping(int editId, uint16_t& extent, int maximum) {
    // An edit emptied for retyping is no error: the field keeps its number and the other edit is
    // left alone.
    if (m_dialog.GetDlgItemText(editId).empty()) return false;
    CDataExchange exchange(m_dialog, CDataExchange::Direction::FromControls);
    ExchangeExtent(exchange, editId, extent, maximum);
    return !exchange.Failed();
}

uint16_t CFrameSizeEditor::NumberIn(int editId) const {
    // No number reads as 0, which lies below both lower bounds, so Accept refuses an empty width.
    return Saturate<uint16_t>(m_dialog.GetDlgItemInt(editId).value_or(0));
}

void CFrameSizeEditor::ShowLockedHeight() {
    if (!m_fields.locked) return;
    m_fields.height = static_cast<uint16_t>(m_fields.width * 3 / 4);
    m_dialog.SetDlgItemInt(m_ids.height, m_fields.height);
}

bool CFrameSizeEditor::CheckExtent(const char* name, int extent, int minimum, int maximum) const {
    if (extent >= minimum && extent <= maximum) return true;
    MessageBox(std::string(m_subject) + Format(" Resolution %s should be between (%d, %d)", name, minimum, maximum));
    return false;
}

}  // namespace lumox::tools
