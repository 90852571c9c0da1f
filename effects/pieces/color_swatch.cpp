/*
 * Shows a colour member of the dialog and lets the user change it. A permitted double-click runs
 * the colour dialog and passes the choice to SetColor, which adjusts it, writes it through
 * m_color, stores the change and repaints.
 */
#include "effects/pieces/color_swatch.h"

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/desktop.h"

namespace lumox::fx {

void CColorSwatch::ShowMember(COLORREF& color) {
    m_color = &color;
    Refresh();
}

void CColorSwatch::SetColor(COLORREF color) {
    *m_color = m_options.adjust ? m_options.adjust(color) : color;
    m_dialog.StoreChange();
    Refresh();
}

void CColorSwatch::Refresh() {
    m_dialog.InvalidateRect(m_dialog.GetDlgItemRect(m_id));
}

void CColorSwatch::Paint(CDC& dc) {
    const CWnd& control = m_dialog.GetDlgItem(m_id);
    if (!control.IsWindowVisible()) return;
    // Masking with white clears the top byte, which is not part of the colour.
    dc.SetBrush({*m_color & kWhite});
    dc.Rectangle(control.GetRect());
}

void CColorSwatch::OnLButtonDblClk(Point point) {
    const CWnd& control = m_dialog.GetDlgItem(m_id);
    if (!control.GetRect().Contains(point) || !control.IsWindowVisible() || !control.IsWindowEnabled()) return;
    if (m_options.canChoose && !m_options.canChoose()) return;
    if (const auto chosen = ChooseColor(*m_color)) SetColor(*chosen);
}

}  // namespace lumox::fx
