/*
 * Lets the user pick a file for the dialog's path member and shows it in a label. Choose changes
 * the path only after the picker was confirmed and the file has passed the checks, and then stores
 * it; Refresh fills the label from the path.
 */
#include "effects/pieces/file_slot.h"

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/file.h"
#include "platform/ui/desktop.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

void CFileSlot::Choose(std::string title, std::string_view filter) {
    CClipFileDialog picker(m_path, std::move(title), filter);
    if (picker.DoModal() != IDOK) return;

    const std::string& chosen = picker.GetPathName();
    // A path exactly as long as the field is refused too, which leaves a byte for a terminating
    // null.
    if (!FileExists(chosen) || chosen.size() >= sizeof(KeyframeRecord::text1)) {
        MessageBox(LoadString(IDS_NOT_A_VALID_FILE));
        return;
    }
    m_path = chosen;
    m_dialog.StoreChange();
    ShowInLabel(FileNameOf(m_path));
}

void CFileSlot::Refresh() {
    if (m_path == kNoFile) return ShowInLabel("");
    ShowInLabel(m_options.showsWholePath ? m_path : FileNameOf(m_path));
}

bool CFileSlot::OnCommand(Command command) {
    if (!m_options.buttonId || command != Clicked(*m_options.buttonId)) return false;
    Choose(m_options.title);
    return true;
}

void CFileSlot::ShowInLabel(std::string_view text) const {
    m_dialog.Control<CStatic>(m_labelId).ShowPath(text);
}

}  // namespace lumox::fx
