// The open dialog for clips and pictures. While "Play" is ticked, it shows the selected file in a small pane.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "effects/framework/clip_preview.h"
#include "platform/ui/file_dialog.h"

namespace lumox::fx {

// It also returns the path of a file that does not exist: that is for the caller to refuse.
class CClipFileDialog : public CFileDialog {
public:
    static const std::string_view kClipsAndImages;
    static const std::string_view kImagesOnly;

    // An initial path that names no file is ignored. Without a title, the dialog is called "Open".
    explicit CClipFileDialog(const std::string& initialPath, std::string title = {},
                             std::string_view filter = kClipsAndImages);

protected:
    void OnInitDialog() override;
    void OnFileSelChanged() override;
    void OnTimer(int timerId) override;
    void OnPaint(CDC& dc) override;

private:
    void RestartPreview();
    void StopPreview();
    void ShowPicture(GlobalBlock picture);
    Rect PictureRect() const;

    std::optional<std::string> m_previewPath;
    std::optional<CClipPreview> m_preview;  // while the timer runs
    GlobalBlock m_picture;
};

}  // namespace lumox::fx
