// A title as a text file, which holds the bytes of the text and nothing else, and the dialog that names one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/file_dialog.h"

namespace lumox::fx {

// As much of the file as a title holds, with every line ending in CR LF. Nothing when it cannot be read.
std::optional<std::string> ReadTitleFile(std::string_view path);

// The file that it names need not exist, even for loading.
class CTextFileDialog : public CFileDialog {
public:
    enum class Purpose { Load, Save };

    explicit CTextFileDialog(Purpose purpose);
};

}  // namespace lumox::fx
