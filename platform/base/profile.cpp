/*
 * Looks a setting up by reading the whole file again on every call and scanning it line by line,
 * so nothing is cached between lookups.
 */
#include "platform/base/profile.h"

#include <cstdlib>
#include <sstream>

#include "platform/base/file.h"
#include "platform/base/text.h"

namespace lumox {
namespace {

constexpr size_t kLargestProfile = size_t{1} << 20;

std::string ProfilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::string(config) + "/lumox/lumox.ini";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/lumox/lumox.ini";
}

}  // namespace

std::optional<std::string> ReadProfileString(std::string_view section, std::string_view key) {
    const auto bytes = ReadFile(ProfilePath(), kLargestProfile);
    if (!bytes) return std::nullopt;

    std::istringstream lines(std::string(bytes->begin(), bytes->end()));
    bool inSection = false;
    for (std::string rawLine; std::getline(lines, rawLine);) {
        const std::string_view line = TrimBlanks(rawLine);
        // Only the first '=' splits a line: `a=b=c` gives `a` the value `b=c`.
        const size_t equals = line.find('=');
        if (line.starts_with('[')) {
            // For `[abc]` the bracket is at 4, so 3 characters are taken; without one, the huge
            // count takes the rest of the line.
            inSection = EqualsIgnoreCase(TrimBlanks(line.substr(1, line.find(']') - 1)), section);
        } else if (inSection && equals != std::string_view::npos &&
                   EqualsIgnoreCase(TrimBlanks(line.substr(0, equals)), key)) {
            // The first match wins over later duplicates.
            return std::string(TrimBlanks(line.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

}  // namespace lumox
