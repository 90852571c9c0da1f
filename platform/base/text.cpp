/*
 * Converts between text and the fixed-width fields, numbers and strings that records and files
 * need. Both ways of storing into a field end in the same cut, move and zero fill, and both number
 * parsers share one template. Nothing here follows the user's locale.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace lumox {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and fails,
    // where otherwise it would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view FieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

bool StoreFieldText(std::span<char> field, std::string_view text) {
    // An 8-byte field takes 7 bytes at most, since the terminator needs the last one.
    if (text.size() >= field.size()) return false;
    StoreFieldTextCut(field, text);
    return true;
}

void StoreFieldTextCut(std::span<char> field, std::string_view text) {
    // The field must have at least one byte, or the subtraction wraps round.
    text = CutText(text, field.size() - 1);
    std::char_traits<char>::move(field.data(), text.data(), text.size());  // `text` may lie in the field itself
    std::ranges::fill(field.subspan(text.size()), '\0');
}

std::string_view CutText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // A character has at most three continuation bytes; a longer run is not UTF-8 and may be cut anywhere.
    for (size_t back = 0; back <= std::min<size_t>(3, maxBytes); ++back) {
        // With `maxBytes` 2, "aé" has a continuation byte at 2 and the lead byte of é at 1, so
        // only "a" is kept.
        if (!IsContinuationByte(text[maxBytes - back])) return text.substr(0, maxBytes - back);
    }
    return text.substr(0, maxBytes);
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string Format(const char* format, ...) {
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    const auto print = [format](char* buffer, size_t size, va_list arguments) {
        // `uselocale` changes the calling thread alone, so other threads keep their locale.
        const locale_t previous = uselocale(neutral);
        const int length = std::vsnprintf(buffer, size, format, arguments);
        uselocale(previous);
        return static_cast<size_t>(std::max(length, 0));
    };

    va_list arguments;
    va_start(arguments, format);
    const size_t length = print(nullptr, 0, arguments);
    va_end(arguments);

    std::string text(length, '\0');
    // The measuring pass used the argument list up, so it is started anew.
    va_start(arguments, format);
    print(text.data(), length + 1, arguments);
    va_end(arguments);
    return text;
}

}  // namespace lumox
