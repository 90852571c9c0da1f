/*
 * Splits paths, reads regular files and replaces files as a whole. `ReadFile` opens an
 * `InputFile`, which owns its descriptor, and reads its full length at once. `ReplaceFile` writes
 * a temporary file beside the target and renames it over the target only after each earlier step
 * has succeeded, so a failed save leaves the old contents in place.
 */
#include "platform/base/file.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/text.h"

namespace lumox {
namespace {

bool WriteAll(int descriptor, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A signal interrupted the call before it wrote anything, so it is simply repeated.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // `write` may accept only part of the data; the loop goes on with the rest.
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// The permissions that the replacement must have; nothing when `path` is not ours to replace.
std::optional<mode_t> ModeForReplacing(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        // The rename needs rights to the folder only, so without this check a read-only file would
        // be replaced too.
        if (!S_ISREG(status.st_mode) || access(path.c_str(), W_OK) != 0) return std::nullopt;
        return status.st_mode & ACCESSPERMS;
    }
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives a
    // new file the mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

}  // namespace

std::string_view FileNameOf(std::string_view path) {
    return path.substr(FolderOf(path).size());
}

std::string_view FolderOf(std::string_view path) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0: an empty folder.
    return path.substr(0, path.rfind('/') + 1);
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    // "a.tar.gz" gives ".gz", and a name such as ".profile" counts as all extension.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool HasExtension(std::string_view path, std::string_view extension) {
    return EqualsIgnoreCase(ExtensionOf(path), extension);
}

bool FileExists(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<InputFile> InputFile::Open(std::string_view path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    InputFile file(open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // Checks the open descriptor and not the path, so the answer is about the very file that will
    // be read. On refusal the destructor closes it.
    if (file.m_descriptor < 0 || fstat(file.m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    file.m_length = static_cast<uint64_t>(status.st_size);
    return file;
}

// The source is left with -1, which its destructor skips.
InputFile::InputFile(InputFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_length(other.m_length) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    // After the swap, `other` holds the old descriptor and closes it when it is destroyed.
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_length, other.m_length);
    return *this;
}

InputFile::~InputFile() {
    if (m_descriptor >= 0) close(m_descriptor);
}

size_t InputFile::ReadAt(uint64_t offset, std::span<uint8_t> buffer) const {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count =
            pread(m_descriptor, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) continue;
        // 0 means the end of the file; either way the caller gets the count so far.
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    return done;
}

std::optional<std::vector<uint8_t>> ReadFile(std::string_view path, size_t maxBytes) {
    const auto file = InputFile::Open(path);
    // The limit is tested before any memory is taken for the contents.
    if (!file || file->Length() > maxBytes) return std::nullopt;
    std::vector<uint8_t> bytes(file->Length());
    // A file that has shrunk since it was opened counts as unreadable.
    if (file->ReadAt(0, bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes) {
    // Resolved, so that saving through a symbolic link replaces the file and not the link.
    std::error_code error;
    const std::string target = std::filesystem::weakly_canonical(path, error);
    const auto mode = ModeForReplacing(target);
    if (error || !mode) return false;

    // In the target's own folder, because `rename` cannot cross file systems.
    std::string temporary = std::string(FolderOf(target)) + ".lumox-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // `mkostemp` creates the file for its owner alone, so the mode is set here. `fsync` comes
    // before the rename, so that the new name is not given to data that has yet to reach the disk.
    const bool written = fchmod(descriptor, *mode) == 0 && WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    // `close` stands first so that it runs even when writing failed.
    const bool replaced = close(descriptor) == 0 && written && rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced) unlink(temporary.c_str());
    return replaced;
}

bool ReplaceFile(std::string_view path, std::string_view text) {
    return ReplaceFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace lumox
