/*
 * Turns the command line into an Options record by way of one constexpr table, whose rows hold an
 * option's bit, its spelling, its help words and the function that stores its value. ParseOptions
 * walks the arguments once, finds each option's row and lets it store the argument that follows;
 * other arguments become operands. The help lines and the names used in complaints come from the
 * same table, so a new option takes a new bit and one row. Bad input ends the parse with a
 * HostError.
 */
#include "standins/host/options.h"

#include <algorithm>
#include <array>

#include "platform/base/dib.h"
#include "platform/base/text.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {
namespace {

// Splits at the first x of either case, so "320x240" gives 320 and 240, and each side must lie
// from 1 to kMaxDibExtent.
Size ParseSize(std::string_view text) {
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) throw HostError("--size takes a width and a height, such as 320x240");
    return {ParseNumber("the width", text.substr(0, cross), 1, kMaxDibExtent),
            ParseNumber("the height", text.substr(cross + 1), 1, kMaxDibExtent)};
}

struct OptionRow {
    Option option;
    const char* name;
    const char* value;
    const char* help;
    void (*store)(Options& options, std::string_view value);
};

constexpr std::array kOptionRows = std::to_array<OptionRow>({
    {kOutputOption, "-o", "OUT.bmp", "the picture to write",
     [](Options& options, std::string_view value) { options.output = value; }},
    {kAtOption, "--at", "MS", "the time to render, in milliseconds; a clip that has ended shows nothing",
     [](Options& options, std::string_view value) { options.at = ParseNumber("--at", value, 0, INT32_MAX); }},
    {kSizeOption, "--size", "WxH", "the size to render at; by default that of the last clip",
     [](Options& options, std::string_view value) { options.size = ParseSize(value); }},
    {kSequenceOption, "--sequence", "COUNT", "CLIP is the first of COUNT numbered images, shown 15 a second",
     [](Options& options, std::string_view value) {
         // The cast loses nothing, since ParseNumber has already held the count to INT16_MAX.
         options.sequenceCount = static_cast<int16_t>(ParseNumber("--sequence", value, 1, INT16_MAX));
     }},
    {kScreenshotOption, "--screenshot", "OUT.png", "save the dialog once its preview is drawn, then cancel it",
     [](Options& options, std::string_view value) { options.screenshot = value; }},
});

// A negative number is an operand.
bool LooksLikeOption(std::string_view argument) {
    return argument.starts_with('-') && !ParseInt(argument);
}

const OptionRow& FindOption(std::string_view name) {
    const auto* row = std::ranges::find(kOptionRows, name, &OptionRow::name);
    if (row == kOptionRows.end()) throw HostError("unknown option " + std::string(name) + "; see lumox --help");
    return *row;
}

}  // namespace

Options ParseOptions(std::span<char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Help does not end the loop, so a bad argument after it still throws.
            options.wantsHelp = true;
        } else if (LooksLikeOption(argument)) {
            const OptionRow& row = FindOption(argument);
            // Steps on to the value, which is taken as it stands even if it starts with a dash:
            // "--at -5" reaches ParseNumber and is refused there as below 0.
            if (++i == arguments.size()) throw HostError(Format("%s must be followed by %s", row.name, row.value));
            // The rows assign, so when an option is repeated the last value wins.
            row.store(options, arguments[i]);
            options.given |= row.option;
        } else {
            options.operands.emplace_back(argument);
        }
    }
    return options;
}

int ParseNumber(std::string_view what, std::string_view text, int min, int max) {
    const std::optional<int> number = ParseInt(text);
    if (number && *number >= min && *number <= max) return *number;
    throw HostError(Format("%s must be a number from %d to %d, not \"%s\"", std::string(what).c_str(), min, max,
                           std::string(text).c_str()));
}

std::string_view OptionName(unsigned options) {
    // The result is dereferenced unchecked, so the set must hold a bit from the table. With
    // several bits the first row wins: kSizeOption | kAtOption gives "--at".
    return std::ranges::find_if(kOptionRows, [=](const OptionRow& row) { return (row.option & options) != 0; })->name;
}

std::string OptionsHelp() {
    std::string help;
    for (const OptionRow& row : kOptionRows) {
        // Name and value are joined first so that the padding to 22 columns covers both; the
        // longest pair, "--screenshot OUT.png", takes 20.
        help += Format("  %-22s %s\n", Format("%s %s", row.name, row.value).c_str(), row.help);
    }
    return help;
}

}  // namespace lumox::host
