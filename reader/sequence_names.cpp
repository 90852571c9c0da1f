/*
 * Finds the number at the end of a file name's stem and builds the name a given distance away,
 * holding the new name to the same limits as the old.
 */
#include "reader/sequence_names.h"

#include <charconv>
#include <cstdint>

#include "platform/base/file.h"
#include "reader/qrvavi.h"

namespace lumox::reader {

std::optional<std::string_view> DigitRunOf(std::string_view name) {
    const std::string_view stem = name.substr(0, name.size() - ExtensionOf(name).size());
    // When the stem is all digits, npos + 1 wraps to 0 and the run is the whole stem.
    const std::string_view run = stem.substr(stem.find_last_not_of("0123456789") + 1);
    if (name.size() >= kSequenceNameSize || run.size() >= kSequenceDigitsSize) return std::nullopt;
    return run;
}

std::optional<std::string> FileNameInSequence(std::string_view name, int offset) {
    const std::optional<std::string_view> run = DigitRunOf(name);
    if (!run || run->empty()) return std::nullopt;

    // The longest run that is allowed fits 64 bits with any offset added.
    uint64_t number = 0;
    std::from_chars(run->data(), run->data() + run->size(), number);
    if (offset < 0 && number < static_cast<uint64_t>(-int64_t{offset})) return std::nullopt;
    // A negative offset wraps round in the cast and the sum wraps back: 9 and -1 give 8.
    std::string digits = std::to_string(number + static_cast<uint64_t>(offset));
    // Only a run with a leading zero keeps its width: 0010 less 1 gives 0009, but 10 less 1 gives
    // 9.
    if (run->front() == '0' && digits.size() < run->size()) digits.insert(0, run->size() - digits.size(), '0');

    std::string result(name);
    result.replace(static_cast<size_t>(run->data() - name.data()), run->size(), digits);
    if (!DigitRunOf(result)) return std::nullopt;
    return result;
}

}  // namespace lumox::reader
