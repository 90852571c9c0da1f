/*
 * Loads the selected file, paints it fitted into the preview frame along with a swatch of the key
 * colour, and handles the picking of that colour. Picking lasts for one click: m_picking changes
 * the cursor and is cleared by the click that it catches.
 */
#include "motionpath/cels/cel_preview.h"

#include "platform/base/picture_fit.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window_dc.h"
#include "resources/pathanim/cel_picker_ids.h"

namespace lumox::anim {

void CelPreview::ShowSelection(CListBox& files) {
    const int selected = files.GetCurSel();
    // The old picture is dropped and its frame marked for repainting before the early return, so
    // that losing the selection empties the preview too.
    m_image.reset();
    m_dialog.InvalidateRect(m_dialog.GetDlgItemRect(IDC_CEL_PREVIEW));
    if (selected == CListBox::kNoSelection) return;
    m_image = StillImage::Load(files.GetText(selected));
    if (m_image) return;
    MessageBox("Image file corrupted!");
    files.DeleteString(selected);
    files.SetCurSel(CListBox::kNoSelection);
}

std::optional<Size> CelPreview::ImageSize() const {
    return m_image ? std::optional(m_image->GetSize()) : std::nullopt;
}

void CelPreview::Paint(CDC& dc) const {
    const auto inside = [this](int id) { return m_dialog.GetDlgItemRect(id).Inflated(-1, -1); };
    dc.FillRect(inside(IDC_KEY_COLOR_SWATCH), m_keyColor);
    if (m_image) dc.DrawDib(FitPicture(m_image->GetSize(), inside(IDC_CEL_PREVIEW)), m_image->Dib());
}

int CelPreview::Cursor() const {
    return m_picking ? int{IDC_KEY_COLOR_CURSOR} : int{IDC_ARROW};
}

bool CelPreview::OnLButtonDown(Point point) {
    if (!m_picking) return false;
    m_picking = false;
    // The colour comes from the screen, so it is that of the fitted picture or of whatever else is
    // shown at the point. If no pixel can be read, the old key colour stays.
    m_keyColor = CClientDC(m_dialog).GetPixel(point).value_or(m_keyColor);
    m_dialog.InvalidateRect(m_dialog.GetDlgItemRect(IDC_KEY_COLOR_SWATCH), false);
    m_dialog.SetCursor(Cursor());
    return true;
}

}  // namespace lumox::anim
