// Text in record fields, files and controls. All of it is UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumox {

// The text in a fixed-width field, which need not be terminated.
std::string_view FieldText(std::span<const char> field);
// Stores `text` with its terminator and zeroes the rest. False, with the field untouched, when it does not fit.
[[nodiscard]] bool StoreFieldText(std::span<char> field, std::string_view text);
// Stores as much of `text` as fits, cut between characters. Not for paths, which are refused rather than cut.
void StoreFieldTextCut(std::span<char> field, std::string_view text);

// The longest start of `text` that has at most `maxBytes` and ends between characters.
std::string_view CutText(std::string_view text, size_t maxBytes);
std::string_view TrimBlanks(std::string_view text);
// Only ASCII letters have a case here.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The number that makes up the whole of `text`, blanks around it aside. The locale plays no part.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// printf into a string. The decimal point is always '.'.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace lumox
