/*
 * Builds a clip's path from the fixed-size fields of its node, and sorts file extensions into
 * video, still image and sound by short lists.
 */
#include "rendershell/records/timeline.h"

#include <algorithm>
#include <initializer_list>

#include "platform/base/text.h"

namespace lumox {
namespace {

bool IsOneOf(std::string_view extension, std::initializer_list<std::string_view> known) {
    // Cut to the four characters that `fileExt` holds: ".TIFF" becomes ".TIF" and is found, but
    // ".JPEG" becomes ".JPE" and is not.
    const std::string_view start = extension.substr(0, sizeof(TimelineNode::fileExt));
    return std::ranges::any_of(known, [&](std::string_view candidate) { return EqualsIgnoreCase(start, candidate); });
}

}  // namespace

std::string ClipPath(const TimelineNode& node) {
    return std::string(FieldText(node.fileDir)).append(FieldText(node.fileName)).append(FieldText(node.fileExt));
}

bool IsVideoFileExt(std::string_view extension) {
    return IsOneOf(extension, {".AVI", ".FLC", ".FLI"});
}

bool IsStillImageExt(std::string_view extension) {
    return IsOneOf(extension, {".BMP", ".TIF", ".TGA", ".PCX", ".JPG", ".GIF", ".DIB", ".PCD", ".WPG", ".PCT"});
}

bool IsWaveFileExt(std::string_view extension) {
    return IsOneOf(extension, {".WAV"});
}

}  // namespace lumox
