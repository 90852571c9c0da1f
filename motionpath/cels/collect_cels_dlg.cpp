/*
 * Lets the user browse folders, choose image files and load them as cels of one output size.
 * ListFolder fills the entry list from m_folder, OnAdd either enters a subfolder or puts a path on
 * the chosen list, and ShowChosen brings the preview and the size fields in line with that list.
 * The preview's image is not reused: OK loads the chosen files anew through LoadCels, which fills
 * m_cels.
 */
#include "motionpath/cels/collect_cels_dlg.h"

#include <filesystem>
#include <utility>

#include "motionpath/cels/cel_set.h"
#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "resources/pathanim/cel_picker_ids.h"

namespace lumox::anim {
namespace {

struct FileType {
    std::string_view name;
    std::string_view pattern;
};
// The combo box gets these names in this order and its selection indexes the array, so the two
// have to match. The first entry is the opening choice.
constexpr FileType kFileTypes[] = {{"Bitmap Files (.BMP)", "*.bmp"}, {"TIFF Files (.TIF)", "*.tif"},
                                   {"GIF Files (.GIF)", "*.gif"},    {"JPEG Files (.JPG)", "*.jpg"},
                                   {"PCX Files (.PCX)", "*.pcx"},    {"WPG Files (.WPG)", "*.wpg"},
                                   {"DXF Files (.DXF)", "*.dxf"},    {"TAGA Files (.TGA)", "*.tga"},
                                   {"Meta Files (.WMF)", "*.wmf"},   {"All Files (*.*)", "*.*"}};

// Normalising resolves a name such as .. instead of appending it: in /a/b it gives /a/, so moving
// up and down does not make the path grow.
std::string PathIn(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).lexically_normal();
}

}  // namespace

CCollectCelsDlg::CCollectCelsDlg(std::string folder, CWnd* parent)
    : CDialog(IDD_COLLECT_CELS, parent), m_folder(std::move(folder)), m_outputSize(kFrameArea.GetSize()) {
    MapMessages(this, {
                          {SelChanged(IDC_CELS_FILE_TYPE), &CCollectCelsDlg::ListFolder},
                          {Clicked(IDC_CELS_ADD), &CCollectCelsDlg::OnAdd},
                          {DoubleClicked(IDC_CELS_ENTRIES), &CCollectCelsDlg::OnAdd},
                          {Clicked(IDC_CELS_DELETE), &CCollectCelsDlg::OnDelete},
                          {SelChanged(IDC_CELS_CHOSEN), &CCollectCelsDlg::ShowChosen},
                      });
    MapCommand(Clicked(IDC_CELS_PICK_KEY_COLOR), [this] { m_preview.StartPicking(); });
}

void CCollectCelsDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Text(IDC_CELS_OUTPUT_WIDTH, m_outputSize.width, 1, kMaxCelExtent);
    exchange.Text(IDC_CELS_OUTPUT_HEIGHT, m_outputSize.height, 1, kMaxCelExtent);
}

void CCollectCelsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto& types = Control<CComboBox>(IDC_CELS_FILE_TYPE);
    for (const FileType& type : kFileTypes) types.AddString(type.name);
    // ListFolder indexes kFileTypes with the selection, so one has to be made before the first
    // call.
    types.SetCurSel(0);
    ListFolder();
}

void CCollectCelsDlg::OnOK() {
    // The output size has to be read before LoadCels scales to it. If either step fails, the
    // dialog stays open.
    if (ReadControls() && LoadCels()) EndDialog(IDOK);
}

void CCollectCelsDlg::OnLButtonDown(Point point) {
    if (!m_preview.OnLButtonDown(point)) return;
    MessageBox(Format("The color you select is: R: %d; G: %d; B: %d", GetRValue(KeyColor()), GetGValue(KeyColor()),
                      GetBValue(KeyColor())),
               {.icon = MessageIcon::Information});
}

CListBox& CCollectCelsDlg::Entries() const {
    return Control<CListBox>(IDC_CELS_ENTRIES);
}

CListBox& CCollectCelsDlg::Chosen() const {
    return Control<CListBox>(IDC_CELS_CHOSEN);
}

void CCollectCelsDlg::ListFolder() {
    m_subfolders = ListSubfolders(m_folder);
    const auto files = ListFiles(m_folder, kFileTypes[Control<CComboBox>(IDC_CELS_FILE_TYPE).GetCurSel()].pattern);
    Entries().ResetContent();
    // Subfolders come first, in the order of m_subfolders, because OnAdd tells them from files by
    // index: with 3 of them, entries 0 to 2 are folders and entry 3 is the first file. The list
    // box must therefore keep the order of insertion.
    for (const std::string& name : m_subfolders) Entries().AddString("[" + name + "]");
    for (const std::string& name : files) Entries().AddString(name);
    SetDlgItemText(IDC_CELS_FOUND, std::to_string(files.size()));
}

void CCollectCelsDlg::OnAdd() {
    const int selected = Entries().GetCurSel();
    if (selected == CListBox::kNoSelection) return;
    if (selected < std::ssize(m_subfolders)) {
        // The name is taken from m_subfolders because the text in the list has brackets around it.
        m_folder = PathIn(m_folder, m_subfolders[selected]);
        ListFolder();
    } else {
        Chosen().SetCurSel(Chosen().AddString(PathIn(m_folder, Entries().GetText(selected))));
        ShowChosen();
    }
}

void CCollectCelsDlg::OnDelete() {
    if (Chosen().GetCurSel() == CListBox::kNoSelection) return;
    Chosen().DeleteString(Chosen().GetCurSel());
    ShowChosen();
}

void CCollectCelsDlg::ShowChosen() {
    m_preview.ShowSelection(Chosen());
    // The size is asked for after ShowSelection, which may have dropped an unreadable file. Then,
    // as with no selection, both fields are blanked.
    const std::optional<Size> size = m_preview.ImageSize();
    SetDlgItemText(IDC_CELS_ACTUAL_WIDTH, size ? std::to_string(size->width) : "");
    SetDlgItemText(IDC_CELS_ACTUAL_HEIGHT, size ? std::to_string(size->height) : "");
}

bool CCollectCelsDlg::LoadCels() {
    // A failed attempt leaves the cels that were loaded before the failure, so each attempt starts
    // from an empty vector.
    m_cels.clear();
    for (int i = 0; i < Chosen().GetCount(); ++i) {
        std::optional<StillImage> cel = StillImage::Load(Chosen().GetText(i));
        // The test of cel comes first, so PrepareCel runs just on a loaded image. The message uses
        // the same test to tell a failed load from a failed conversion.
        if (!cel || !PrepareCel(*cel, m_outputSize)) {
            MessageBox(cel ? "Not enough memory to create cel!" : "Fail to access the image file!");
            return false;
        }
        m_cels.push_back(std::move(*cel));
    }
    // With nothing chosen the loop does not run, and the result is false, which keeps the dialog
    // open.
    if (m_cels.empty()) MessageBox("No bitmap added!");
    return !m_cels.empty();
}

}  // namespace lumox::anim
