/*
 * Classifies a path by comparing the start of its extension with fixed lists, without opening the
 * file.
 */
#include "reader/file_kinds.h"

#include <algorithm>
#include <initializer_list>

#include "platform/base/file.h"
#include "platform/base/text.h"

namespace lumox::reader {
namespace {

bool StartsWithAnyOf(std::string_view extension, std::initializer_list<std::string_view> known) {
    // An extension shorter than the known one gives a shorter substr, which cannot be equal.
    return std::ranges::any_of(
        known, [&](std::string_view start) { return EqualsIgnoreCase(extension.substr(0, start.size()), start); });
}

}  // namespace

bool IsFlicPath(std::string_view path) {
    return StartsWithAnyOf(ExtensionOf(path), {".fli", ".flc"});
}

bool IsAviPath(std::string_view path) {
    return StartsWithAnyOf(ExtensionOf(path), {".avi"});
}

bool IsStillImagePath(std::string_view path) {
    return StartsWithAnyOf(ExtensionOf(path),
                           {".bmp", ".dib", ".jpg", ".tga", ".tif", ".pcx", ".wpg", ".eps", ".gif", ".wmf", ".dcx"});
}

bool IsSequenceListPath(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    // Without a dot, find returns npos, for which substr would throw; min makes it an empty
    // extension. By the first dot, shot.seq.bak is a list and shot.01.seq is not.
    return StartsWithAnyOf(name.substr(std::min(name.find('.'), name.size())), {".seq"});
}

}  // namespace lumox::reader
