// The command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace lumox::host {

// The bits of a set of options.
enum Option : unsigned {
    kOutputOption = 1U << 0,
    kAtOption = 1U << 1,
    kSizeOption = 1U << 2,
    kSequenceOption = 1U << 3,
    kScreenshotOption = 1U << 4,
};

struct Options {
    std::vector<std::string> operands;  // a command does not get its own name
    bool wantsHelp = false;
    unsigned given = 0;  // a set of `Option`
    std::string output;
    int32_t at = 0;  // milliseconds
    std::optional<Size> size;
    std::optional<int16_t> sequenceCount;
    std::optional<std::string> screenshot;
};

// These throw HostError.
Options ParseOptions(std::span<char* const> arguments);
// `what` names the number in the complaint.
int ParseNumber(std::string_view what, std::string_view text, int min, int max);

// The name of one of the options in the set, which must not be empty.
std::string_view OptionName(unsigned options);
// A line on each option.
std::string OptionsHelp();

}  // namespace lumox::host
