// The names of a numbered sequence's files, which differ only in a decimal number just before the extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumox::reader {

// That number's digits within `name`, perhaps none. Nothing when they or the name are too long for their buffers.
std::optional<std::string_view> DigitRunOf(std::string_view name);

// What `GETFILENAMEINSEQUENCE` describes.
std::optional<std::string> FileNameInSequence(std::string_view name, int offset);

}  // namespace lumox::reader
