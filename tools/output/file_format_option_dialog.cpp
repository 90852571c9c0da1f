/*
 * Lets the user choose how BMP or TIF images are compressed: the list is filled to suit the file
 * type and depth, and the choice is held as a list position, where 0 is uncompressed.
 */
#include "tools/output/file_format_option_dialog.h"

#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"

namespace lumox::tools {

CFileFormatOptionDialog::CFileFormatOptionDialog(ImageFileType type, int16_t bitsPerPixel, int16_t compression)
    : CDialog(IDD_FILE_FORMAT_OPTION), m_type(type), m_bitsPerPixel(bitsPerPixel), m_compression(compression) {}

void CFileFormatOptionDialog::OnInitDialog() {
    auto& formats = Control<CComboBox>(IDC_FILE_FORMAT);
    formats.AddString("Uncompressed");
    if (m_type == ImageFileType::Bmp) {
        SetWindowText("BMP File Output Option");
        if (m_bitsPerPixel != 24) formats.AddString("Compressed");  // its run-length coding needs a palette
    } else {
        SetWindowText("TIF File Output Option");
        formats.AddString("LZW");
    }
    // A stored 1 selects the last item, which for a 24-bit BMP is item 0, its only one.
    formats.SetCurSel(m_compression == 0 ? 0 : formats.GetCount() - 1);
}

void CFileFormatOptionDialog::OnOK() {
    m_compression = SelectionIn(*this, IDC_FILE_FORMAT);
    EndDialog(IDOK);
}

}  // namespace lumox::tools
