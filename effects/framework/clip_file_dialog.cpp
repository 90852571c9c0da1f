/*
 * An open dialog that plays the selected file on a timer. A new selection or a click on the Play
 * box goes through `RestartPreview`, which clears the pane and, if the box is ticked, opens a
 * `CClipPreview`. Each tick then takes the next picture from it and has the pane repainted. The
 * picture shown is kept apart from the preview, so it outlasts it.
 */
#include "effects/framework/clip_file_dialog.h"

#include <utility>

#include "platform/base/file.h"
#include "resources/fxpanel/clip_file.h"

namespace lumox::fx {
namespace {

constexpr int kPreviewTimer = 1;
constexpr Milliseconds kPreviewInterval{50};

}  // namespace

const std::string_view CClipFileDialog::kClipsAndImages =
    "All Video/Image Files|*.avi;*.bmp;*.dib;*.flc;*.fli;*.gif;*.jpg;*.pcd;*.pct;*.pcx;*.tga;*.tif;*.wpg|"
    "AVI Files(.AVI)|*.avi|Bitmap Files (.BMP)|*.bmp|DIB Files (.DIB)|*.dib|FLIC Files(.FLC)|*.flc|"
    "FLIC Files(.FLI)|*.fli|GIF Files (.GIF)|*.gif|JPEG Files (.JPG)|*.jpg|Photo CD Files (.PCD)|*.pcd|"
    "PCT Files (.PCT)|*.pct|PCX Files (.PCX)|*.pcx|TARGA Files (.TGA)|*.tga|TIFF Files (.TIF)|*.tif|"
    "WPG Files (.WPG)|*.wpg|| ";

const std::string_view CClipFileDialog::kImagesOnly =
    "All Image Files|*.bmp;*.dib;*.gif;*.jpg;*.pcd;*.pct;*.pcx;*.tga;*.tif;*.wpg|"
    "Bitmap Files (.BMP)|*.bmp|DIB Files (.DIB)|*.dib|GIF Files (.GIF)|*.gif|JPEG Files (.JPG)|*.jpg|"
    "Photo CD Files (.PCD)|*.pcd|PCT Files (.PCT)|*.pct|PCX Files (.PCX)|*.pcx|TARGA Files (.TGA)|*.tga|"
    "TIFF Files (.TIF)|*.tif|WPG Files (.WPG)|*.wpg||";

CClipFileDialog::CClipFileDialog(const std::string& initialPath, std::string title, std::string_view filter)
    : CFileDialog({.mustExist = false,
                   .title = std::move(title),
                   .filter = std::string(filter),
                   .initialPath = FileExists(initialPath) ? initialPath : "",
                   .templateId = IDD_CLIP_FILE}) {
    // One handler does for both ticking and unticking, because it reads the box afresh after it
    // has stopped the old preview.
    MapMessages(this, {{Clicked(IDC_CLIP_FILE_PLAY), &CClipFileDialog::RestartPreview}});
}

void CClipFileDialog::OnInitDialog() {
    CFileDialog::OnInitDialog();
    // The file selected at the start is only remembered here. Without this, a click on Play before
    // any change of selection would have nothing to show.
    m_previewPath = SelectedFile();
}

// A look into another folder selects nothing, and lets the clip play on.
void CClipFileDialog::OnFileSelChanged() {
    if (auto selected = SelectedFile()) {
        m_previewPath = std::move(selected);
        RestartPreview();
    }
}

void CClipFileDialog::RestartPreview() {
    StopPreview();
    // Clears the previous file's picture before the test below, so that unticking Play also
    // empties the pane.
    ShowPicture({});
    if (!m_previewPath || !IsDlgButtonChecked(IDC_CLIP_FILE_PLAY)) return;
    m_preview.emplace(*m_previewPath);
    SetTimer(kPreviewTimer, kPreviewInterval);
}

void CClipFileDialog::StopPreview() {
    KillTimer(kPreviewTimer);
    m_preview.reset();
}

void CClipFileDialog::OnTimer(int timerId) {
    // A tick can still be waiting in the queue after its timer was killed, and then finds no
    // preview.
    if (timerId != kPreviewTimer || !m_preview) return;
    // When no picture could be read, the last good one stays in the pane.
    if (GlobalBlock picture = m_preview->NextPicture()) ShowPicture(std::move(picture));
    // A still image needs a single tick. Stopping frees the preview but not `m_picture`, which
    // goes on being painted.
    if (m_preview->IsStill()) StopPreview();
}

void CClipFileDialog::ShowPicture(GlobalBlock picture) {
    m_picture = std::move(picture);
    InvalidateRect(PictureRect());
}

void CClipFileDialog::OnPaint(CDC& dc) {
    if (m_picture) dc.DrawDib(PictureRect(), m_picture);
}

Rect CClipFileDialog::PictureRect() const {
    // One pixel in from each edge, which leaves the pane's outermost pixels unpainted.
    return GetDlgItemRect(IDC_CLIP_FILE_PANE).Inflated(-1, -1);
}

}  // namespace lumox::fx
