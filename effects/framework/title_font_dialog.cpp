/*
 * Shows the font picker with its colour label, colour control and description disabled, which it
 * does before the base class initializes the dialog.
 */
#include "effects/framework/title_font_dialog.h"

#include "resources/fxpanel/title_font.h"

namespace lumox::fx {

CTitleFontDialog::CTitleFontDialog(const LOGFONT& initial, CWnd* parent)
    : CFontDialog(IDD_TITLE_FONT, initial, parent) {}

void CTitleFontDialog::OnInitDialog() {
    EnableDlgItems({IDC_TITLE_FONT_COLOR_LABEL, IDC_TITLE_FONT_COLOR, IDC_TITLE_FONT_DESCRIPTION}, false);
    CFontDialog::OnInitDialog();
}

}  // namespace lumox::fx
