// The host's settings file: lumox.ini in $XDG_CONFIG_HOME/lumox (by default ~/.config/lumox).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumox {

// The value of `key` in `[section]`, without the blanks around it. Names match in any case.
std::optional<std::string> ReadProfileString(std::string_view section, std::string_view key);

}  // namespace lumox
