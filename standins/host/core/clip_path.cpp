#include "standins/host/core/clip_path.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/file.h"
#include "reader/qrvavi.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {
namespace {

// The file `offset` places after `first`. Only the name goes to the reader, since the folder may be too long for it.
std::optional<std::string> NumberedPath(std::string_view first, int offset) {
    char name[kSequenceNameSize];
    if (!GETFILENAMEINSEQUENCE(std::string(FileNameOf(first)).c_str(), static_cast<int16_t>(offset), name))
        return std::nullopt;
    return std::string(FolderOf(first)) + name;
}

// Makes a sequence of links, which starts at `firstLink`, to the sequence that starts at `first`.
void LinkEachImage(const std::string& first, const SequenceInfo& sequence, const std::string& firstLink) {
    const int filesPerFrame = sequence.mode < SequenceMode::InterlacedA ? 1 : 2;
    for (int i = 0; i < std::min(sequence.fileCount * filesPerFrame, INT16_MAX + 1); ++i) {
        const std::optional<std::string> image = NumberedPath(first, i);
        const std::optional<std::string> link = NumberedPath(firstLink, i);
        if (!image || !link) throw HostError("cannot read numbered images from " + first);
        std::error_code error;
        std::filesystem::create_symlink(std::filesystem::absolute(*image), *link, error);
        if (error) throw HostError("cannot make the link " + *link + ": " + error.message());
    }
}

}  // namespace

std::string ShortClipPath(ScratchFolder& scratch, const std::string& path, const std::optional<SequenceInfo>& sequence,
                          size_t maxBytes) {
    std::string shortPath = scratch.ShortPath(path, maxBytes);
    if (!sequence || IsVideoFileExt(ExtensionOf(path)) || FileNameOf(shortPath) == FileNameOf(path)) return shortPath;

    // The first image has been linked under another name, which leads to none of the others.
    shortPath.insert(shortPath.size() - ExtensionOf(shortPath).size(), "0");
    if (shortPath.size() > maxBytes) throw HostError("the path is too long: " + path);
    LinkEachImage(path, *sequence, shortPath);
    return shortPath;
}

}  // namespace lumox::host
