/*
 * Gives files short paths inside a temporary folder that is made on first use. Links are named
 * through PathOf, so the first link makes the folder too, and the destructor removes whatever was
 * put there.
 */
#include "standins/host/core/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/file.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {
namespace {

std::string MakeFolder() {
    constexpr size_t kLongestParent = 32;
    std::error_code error;
    std::string parent = std::filesystem::temp_directory_path(error);
    if (error || parent.size() > kLongestParent) parent = "/tmp";
    // mkdtemp replaces the X's in place, so the string must be writable. With a parent of at most
    // 32 bytes the result has at most 45.
    std::string path = parent + "/lumox-XXXXXX";
    if (!mkdtemp(path.data())) throw HostError("cannot make a temporary folder in " + parent);
    return path;
}

std::string_view ShortExtensionOf(std::string_view path) {
    if (HasExtension(path, ".jpeg")) return ".jpg";
    if (HasExtension(path, ".tiff")) return ".tif";
    return ExtensionOf(path);
}

}  // namespace

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);  // removes links, never what they lead to
}

std::string ScratchFolder::PathOf(std::string_view name) {
    if (m_path.empty()) m_path = MakeFolder();
    return m_path + "/" + std::string(name);
}

std::string ScratchFolder::ShortPath(const std::string& path, size_t maxBytes) {
    const std::string_view extension = ShortExtensionOf(path);
    // Only a link to the file itself can change the extension, so the two other ways are open only
    // when it stays as it is.
    if (extension == ExtensionOf(path)) {
        if (path.size() <= maxBytes) return path;
        if (!FolderOf(path).empty()) {
            std::string throughFolder = Link(FolderOf(path), "") + "/" + std::string(FileNameOf(path));
            if (throughFolder.size() <= maxBytes) return throughFolder;
        }
    }
    std::string link = Link(path, extension);
    if (link.size() > maxBytes) throw HostError("the path is too long: " + path);
    return link;
}

std::string ScratchFolder::Link(std::string_view target, std::string_view extension) {
    // The name ends in a letter, or it would pass for a numbered image.
    std::string link = PathOf(std::to_string(++m_linkCount) + "-clip" + std::string(extension));
    std::error_code error;
    // A relative target would be looked up from the link's own folder, not from the working
    // directory.
    std::filesystem::create_symlink(std::filesystem::absolute(target), link, error);
    if (error) throw HostError("cannot make the link " + link + ": " + error.message());
    return link;
}

}  // namespace lumox::host
