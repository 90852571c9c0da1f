/*
 * Makes a folder of its own under a fresh name, and reads and writes whole files in it; the
 * constructor settles the name that later paths build on.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumox::test {

TempFolder::TempFolder() {
    // `mkdtemp` writes the real name over the X's in place, hence the writable `data()`.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // Given an error code, `remove_all` reports failure there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::span<const uint8_t> bytes) const {
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    std::string path = Path(name);
    // A name may hold folders, as in "a/b.txt".
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::vector<uint8_t> TempFolder::Read(std::string_view name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string TempFolder::ReadText(std::string_view name) const {
    const std::vector<uint8_t> bytes = Read(name);
    return {bytes.begin(), bytes.end()};
}

}  // namespace lumox::test
