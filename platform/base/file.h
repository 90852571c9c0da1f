// Paths, and reading and replacing files. Paths are native and keep their case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumox {

// What follows the last '/'.
std::string_view FileNameOf(std::string_view path);
// What precedes the file name, with its final '/'; empty for a bare name.
std::string_view FolderOf(std::string_view path);
// From the file name's last dot on; empty when it has none.
std::string_view ExtensionOf(std::string_view path);
// `extension` includes its dot, and matches in any case.
bool HasExtension(std::string_view path, std::string_view extension);

// True for a regular file only: a folder, pipe or device is never something to read.
bool FileExists(std::string_view path);

// A regular file, open for reading at any offset.
class InputFile {
public:
    static std::optional<InputFile> Open(std::string_view path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    ~InputFile();

    uint64_t Length() const { return m_length; }
    // Returns the number of bytes read, which is short only at the end of the file or after an error.
    size_t ReadAt(uint64_t offset, std::span<uint8_t> buffer) const;

private:
    explicit InputFile(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
    uint64_t m_length = 0;
};

// The whole file; nothing when it cannot be read or is longer than `maxBytes`.
std::optional<std::vector<uint8_t>> ReadFile(std::string_view path, size_t maxBytes);

// Makes `bytes` the file's contents, or returns false and leaves what was there. Every save goes through this.
[[nodiscard]] bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes);
[[nodiscard]] bool ReplaceFile(std::string_view path, std::string_view text);

}  // namespace lumox
