// A folder for one test's files, removed with all it holds when the test ends.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumox::test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Short enough for the path fields of the records.
    const std::string& Path() const { return m_path; }
    std::string Path(std::string_view name) const { return m_path + "/" + std::string(name); }

    // Both return the file's path.
    std::string Write(std::string_view name, std::span<const uint8_t> bytes) const;
    std::string Write(std::string_view name, std::string_view text) const;
    // Empty when there is no such file.
    std::vector<uint8_t> Read(std::string_view name) const;
    std::string ReadText(std::string_view name) const;

private:
    std::string m_path = "/tmp/lumox-XXXXXX";
};

}  // namespace lumox::test
