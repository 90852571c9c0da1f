/*
 * Sets a JPEG quality through a scroll bar and a number edit that show the same value. The bar has
 * the last word: a typed number is moved to the bar and read back from its position.
 */
#include "tools/output/jpeg_quality_dialog.h"

#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"

namespace lumox::tools {

CJpegQualityDialog::CJpegQualityDialog(int16_t quality) : CDialog(IDD_JPEG_QUALITY), m_quality(quality) {
    MapMessages(this, {
                          {Changed(IDC_JPEG_QUALITY_BAR), &CJpegQualityDialog::TakeQualityFromBar},
                          {KillFocus(IDC_QUALITY), &CJpegQualityDialog::TakeTypedQuality},
                      });
}

void CJpegQualityDialog::OnInitDialog() {
    Control<CEdit>(IDC_QUALITY).LimitText(3);
    QualityBar().SetScrollRange(0, kMaxQuality);
    QualityBar().SetScrollPos(m_quality);
    TakeQualityFromBar();
}

void CJpegQualityDialog::OnOK() {
    TakeTypedQuality();  // Enter leaves the focus in the edit
    EndDialog(IDOK);
}

void CJpegQualityDialog::TakeQualityFromBar() {
    m_quality = static_cast<int16_t>(QualityBar().GetScrollPos());
    SetDlgItemInt(IDC_QUALITY, m_quality);
}

void CJpegQualityDialog::TakeTypedQuality() {
    const int typed = GetDlgItemInt(IDC_QUALITY).value_or(0);
    // A number above the maximum leaves the bar where it was, so the edit returns to the bar's
    // value; an empty edit counts as 0.
    if (typed <= kMaxQuality) QualityBar().SetScrollPos(typed);
    TakeQualityFromBar();
}

CScrollBar& CJpegQualityDialog::QualityBar() const {
    return Control<CScrollBar>(IDC_JPEG_QUALITY_BAR);
}

}  // namespace lumox::tools
