#include "effects/dialogs/page_surface.h"

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/resources.h"

namespace lumox::fx {

CPageSurface::CPageSurface(CEffectDialogBase& dialog, const PageSurfaceIds& ids, PageCover& cover)
    : m_dialog(dialog),
      m_ids(ids),
      m_cover(cover),
      m_swatch(dialog, ids.swatch, cover.colour, {.canChoose = [&cover] { return cover.source == PageCover::Color; }}),
      m_eyedropper(dialog, CEyedropper::kNoButton, m_swatch),
      m_file(dialog, ids.fileName, cover.path) {}

void CPageSurface::OnSourceChanged() {
    if (m_cover.source != PageCover::SelectedClip) m_cover.path = kNoFile;
    m_file.Refresh();
}

void CPageSurface::OnButton() {
    if (m_cover.source == PageCover::Color) m_eyedropper.Arm();
    if (m_cover.source == PageCover::SelectedClip) m_file.Choose(LoadString(m_ids.pickerTitle));
}

bool CPageSurface::CaptionButton() const {
    if (m_cover.source != PageCover::Color && m_cover.source != PageCover::SelectedClip) return false;
    m_dialog.SetDlgItemText(m_ids.button,
                            LoadString(m_cover.source == PageCover::Color ? IDS_PAGE_PICK_COLOR : IDS_PAGE_FILE));
    return true;
}

}  // namespace lumox::fx
