// A button that lets the user choose a clip or a picture, and a label that names the chosen one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "effects/framework/clip_file_dialog.h"
#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

// Some effects hold this, and not an empty text, until a file is chosen.
inline constexpr char kNoFile[] = "*";

struct FileSlotOptions {
    // For a button that always opens the same picker. Otherwise the dialog calls `Choose` itself.
    std::optional<int> buttonId;
    std::string title;
    // Of a loaded path; a file that has just been chosen shows its name alone.
    bool showsWholePath = false;
};

// The label is blank while there is no file. Make it with `FileLabel` or `FileChoice` of the shared layout.
class CFileSlot : public CDialogPiece {
public:
    // `path` is the dialog's member, bound to a text of the keyframes.
    CFileSlot(CEffectDialogBase& dialog, int labelId, std::string& path, FileSlotOptions options = {})
        : CDialogPiece(dialog), m_labelId(labelId), m_path(path), m_options(std::move(options)) {}

    // Runs the picker and stores the change. A file that is missing, or whose path no keyframe could hold, is refused.
    void Choose(std::string title, std::string_view filter = CClipFileDialog::kClipsAndImages);

    void Refresh() override;
    bool OnCommand(Command command) override;

private:
    void ShowInLabel(std::string_view text) const;

    int m_labelId;
    std::string& m_path;
    FileSlotOptions m_options;
};

}  // namespace lumox::fx
