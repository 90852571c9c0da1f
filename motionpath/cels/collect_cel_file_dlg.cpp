/*
 * Extends a file picker with a list of collected files, a size in per cent and a key colour.
 * m_cels fills the list when the dialog opens and is replaced when OK is accepted; in between, the
 * list box holds the collected paths and m_preview the key colour. Adding and removing end in
 * OnCollectedSelected, so the preview follows the list.
 */
#include "motionpath/cels/collect_cel_file_dlg.h"

#include <algorithm>

#include "platform/base/file.h"
#include "platform/base/numeric.h"
#include "platform/ui/desktop.h"
#include "resources/pathanim/cel_picker_ids.h"

namespace lumox::anim {
namespace {

constexpr int kUsualPercent = 25;
constexpr int kMinPercent = 10;
constexpr int kMaxPercent = 300;

// The picker opens in the folder of the last collected file, or with an empty path when there is
// none.
FileDialogOptions PickerOptions(const CelSet& cels) {
    return {.title = "Collect Cel",
            .filter =
                "Bitmap Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg|GIF Files (*.gif)|*.gif|PCX Files (*.pcx)|*.pcx|"
                "TAGA Files (*.tga)|*.tga|WPG Files (*.wpg)|*.wpg|TIFF Files (*.tif)|*.tif|DIB Files (*.dib)|*.dib||",
            .initialPath = std::string(cels.files.empty() ? "" : FolderOf(cels.files.back())),
            .templateId = IDD_COLLECT_CEL_FILES};
}

// Each side is rounded down to a multiple of 4: 33 % of 720 is 237, which becomes 236.
Size CelSizeAt(int percent) {
    const auto side = [percent](int full) { return full * percent / 100 / 4 * 4; };
    return {side(kFrameArea.Width()), side(kFrameArea.Height())};
}

}  // namespace

// The opening percentage comes from the width alone and is rounded down: a width of 236 in a frame
// of 720 gives 32, even if 33 was entered. A set without files starts at the usual percentage and
// black, whatever size and key colour it carries.
CCollectCelFileDlg::CCollectCelFileDlg(const CelSet& cels, float frameRate, int32_t span, CWnd* parent)
    : CFileDialog(PickerOptions(cels), parent),
      m_cels(cels),
      m_frameRate(frameRate),
      m_span(span),
      m_openingPercent(cels.files.empty() ? kUsualPercent : 100 * cels.size.width / kFrameArea.Width()),
      m_preview(*this, cels.files.empty() ? kBlack : cels.keyColor) {
    MapMessages(this, {
                          {Clicked(IDC_ADD_CEL), &CCollectCelFileDlg::OnAdd},
                          {DoubleClicked(IDC_FILE_LIST), &CCollectCelFileDlg::OnAdd},
                          {Clicked(IDC_REMOVE_CEL), &CCollectCelFileDlg::OnRemove},
                          {SelChanged(IDC_COLLECTED_CELS), &CCollectCelFileDlg::OnCollectedSelected},
                          {DoubleClicked(IDC_COLLECTED_CELS), &CCollectCelFileDlg::OnCollectedSelected},
                      });
    MapCommand(Clicked(IDC_PICK_KEY_COLOR), [this] { m_preview.StartPicking(); });
}

void CCollectCelFileDlg::OnInitDialog() {
    CFileDialog::OnInitDialog();
    for (const std::string& file : m_cels.files) Collected().AddString(file);
    SetDlgItemInt(IDC_CEL_PERCENT, m_openingPercent);
}

void CCollectCelFileDlg::OnOK() {
    // There, Enter opens the folder.
    if (GetDlgItem(IDC_FILE_FOLDER_LIST).HasFocus()) return CFileDialog::OnOK();

    // A field without a usable number counts as 0 and so fails the range check below.
    const int percent = GetDlgItemInt(IDC_CEL_PERCENT).value_or(0);
    if (percent < kMinPercent || percent > kMaxPercent) {
        MessageBox("Invalid cel size. Please enter value between 10%-300%!");
        SetDlgItemInt(IDC_CEL_PERCENT, m_openingPercent);
    } else if (Collected().GetCount() == 0) {
        MessageBox("No bitmap added!");
        // An empty list is an accepted answer: the old cels are dropped and the dialog still ends
        // with IDOK.
        m_cels = {};
        EndDialog(IDOK);
    } else if (Collect(percent)) {
        EndDialog(IDOK);
    }
}

CListBox& CCollectCelFileDlg::Collected() const {
    return Control<CListBox>(IDC_COLLECTED_CELS);
}

void CCollectCelFileDlg::OnAdd() {
    const std::optional<std::string> file = SelectedFile();
    if (!file) {
        MessageBox(" No File Selected ! ", {.icon = MessageIcon::Information});
    } else if (CheckCelPath(*file)) {
        // The new entry is selected so that the preview loads it at once; a file that fails to
        // load is taken off the list again.
        Collected().SetCurSel(Collected().AddString(*file));
        OnCollectedSelected();
    }
}

void CCollectCelFileDlg::OnRemove() {
    const int selected = Collected().GetCurSel();
    if (selected == CListBox::kNoSelection) {
        MessageBox(" No file seleced ! ", {.icon = MessageIcon::Stop});
        return;
    }
    Collected().DeleteString(selected);
    OnCollectedSelected();
}

bool CCollectCelFileDlg::Collect(int percent) {
    const int count = Collected().GetCount();
    // The playing time is rounded to the nearest millisecond before it is compared: 10 cels at 30
    // frames a second take 333 ms and still fit a span of 333.
    if (Saturate<int32_t>(count / double{m_frameRate} * 1000 + 0.5) > m_span) {
        MessageBox("Too many bitmaps!");
        return false;
    }
    // The percentage is rounded down, so working the size out from it again would shrink the cels on every visit.
    const Size size = !m_cels.files.empty() && percent == m_openingPercent ? m_cels.size : CelSizeAt(percent);
    // A percentage within its range can still give a side that is too long: 300 % of 720 is 2160.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxCelExtent) {
        MessageBox("Invalid cel size!");
        return false;
    }
    // The set is replaced after the last check, so a refused OK leaves the old files and size for
    // the next attempt. The new set starts without files and takes them in the order of the list
    // box.
    m_cels = {.keyColor = m_preview.KeyColor(), .size = size};
    for (int i = 0; i < count; ++i) m_cels.files.push_back(Collected().GetText(i));
    return true;
}

}  // namespace lumox::anim
