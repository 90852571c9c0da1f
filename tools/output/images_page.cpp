/*
 * Moves the file type, colour depth and field order of an image sequence between the settings and
 * three lists. The type selected in the list governs the rest, namely which depths are offered and
 * whether the option button works. List choices reach the settings through ReadLists, while an
 * option dialog's value is stored only when it returns IDOK.
 */
#include "tools/output/images_page.h"

#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"
#include "tools/output/file_format_option_dialog.h"
#include "tools/output/jpeg_quality_dialog.h"

namespace lumox::tools {

CImagesPage::CImagesPage(CDialog& dialog, OutputSettings& settings) : m_dialog(dialog), m_settings(settings) {
    dialog.MapMessages(this, {
                                 {SelChanged(IDC_IMAGE_TYPE), &CImagesPage::OnSequenceTypeChange},
                                 {Clicked(IDC_IMAGE_OPTION), &CImagesPage::OnImageOption},
                             });
}

void CImagesPage::Show() {
    SelectIn(m_dialog, IDC_IMAGE_TYPE, PositionOfImageType(m_settings.IFileType));
    // Needs the type selected above, which it reads back from the list.
    ShowTypeChoices(m_settings.IBitsPerPixel);
    SelectIn(m_dialog, IDC_IMAGE_FIELDS, m_settings.IFieldSequence);
}

void CImagesPage::ReadLists() {
    const ImageType& type = SelectedType();
    m_settings.IFileType = type.code;
    // Item 0 means 8 bits only for a type that offers them; otherwise it is 24 bits.
    m_settings.IBitsPerPixel = type.allows8Bits && SelectionIn(m_dialog, IDC_IMAGE_COLOR) == 0 ? 8 : 24;
    m_settings.IFieldSequence = SelectionIn(m_dialog, IDC_IMAGE_FIELDS);
}

void CImagesPage::OnSequenceTypeChange() {
    // Selects the first depth that the new type offers.
    ShowTypeChoices(8);
}

void CImagesPage::OnImageOption() {
    // The dialogs below depend on the type and depth now selected, which may not be stored yet.
    ReadLists();
    if (m_settings.IFileType == ImageFileType::Jpg) {
        CJpegQualityDialog options(m_settings.IJpegQuality);
        if (options.DoModal() == IDOK) m_settings.IJpegQuality = options.Quality();
    } else {
        CFileFormatOptionDialog options(m_settings.IFileType, m_settings.IBitsPerPixel, m_settings.ICompression);
        if (options.DoModal() == IDOK) m_settings.ICompression = options.Compression();
    }
}

const ImageType& CImagesPage::SelectedType() const {
    return ImageTypeAt(SelectionIn(m_dialog, IDC_IMAGE_TYPE));
}

void CImagesPage::ShowTypeChoices(int16_t bitsPerPixel) {
    const ImageType& type = SelectedType();
    auto& colors = m_dialog.Control<CComboBox>(IDC_IMAGE_COLOR);
    colors.ResetContent();
    if (type.allows8Bits) colors.AddString("8 bits");
    const int trueColor = colors.AddString("24 bits");
    colors.SetCurSel(bitsPerPixel == 8 ? 0 : trueColor);
    m_dialog.EnableDlgItems({IDC_IMAGE_OPTION}, type.hasOptions);
}

}  // namespace lumox::tools
