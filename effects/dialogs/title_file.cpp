/*
 * Reads a text file into the form in which a title is kept, and sets up the dialog that asks for
 * such a file. ReadTitleFile takes just the start of the file, turns bare line feeds into CR LF,
 * and then cuts the result to size.
 */
#include "effects/dialogs/title_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "effects/dialogs/title_record.h"
#include "platform/base/file.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/title_generator.h"

namespace lumox::fx {
namespace {

std::string WithCrLf(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t byte : bytes) {
        // This looks at the output so far, so "a\nb" gains a CR while "a\r\nb" stays as it is.
        if (byte == '\n' && !text.ends_with('\r')) text += '\r';
        text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace

std::optional<std::string> ReadTitleFile(std::string_view path) {
    const auto file = InputFile::Open(path);
    if (!file) return std::nullopt;
    // The first byte that does not fit tells whether the cut falls within a character.
    std::vector<uint8_t> start(std::min<uint64_t>(file->Length(), kMaxTitleBytes + 1));
    if (file->ReadAt(0, start) != start.size()) return std::nullopt;
    // The cut comes last because each added CR makes the text longer.
    return FitTitleText(WithCrLf(start));
}

CTextFileDialog::CTextFileDialog(Purpose purpose)
    : CFileDialog({.save = purpose == Purpose::Save,
                   .mustExist = false,
                   .title = LoadString(purpose == Purpose::Save ? IDS_TITLE_SAVE : IDS_TITLE_LOAD),
                   .filter = "Text Files|*.txt||",
                   .defaultExtension = "txt",
                   .initialPath = "*.txt"}) {}

}  // namespace lumox::fx
