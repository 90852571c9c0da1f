/*
 * Finds the command that the arguments name, checks them against its entry in a table, and runs
 * it. RunCommand first takes the name off the operands, so that the limits in the table and the
 * command itself deal with the remaining ones. The usage in error messages and the help text come
 * from the same table, so a new entry appears in both.
 */
#include "standins/host/command_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/text.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {
namespace {

// An entry states what its command accepts. The operand limits leave out the command's name, and
// the two option fields are bit sets to compare with `Options::given`.
struct Command {
    std::string_view name;  // empty for the first, which runs when none is named
    std::string_view arguments;
    const char* summary;
    ExitStatus (*run)(const Options& options);
    size_t minOperands = 0;
    size_t maxOperands = 1;
    unsigned requiredOptions = 0;
    // An entry that sets this replaces the default and does not add to it, so it must repeat
    // kSequenceOption if it wants that.
    unsigned otherOptions = kSequenceOption | kScreenshotOption;
};

// The window has to stay first, because TakeCommand falls back on the front entry.
constexpr std::array kCommands = std::to_array<Command>({
    {.name = "",
     .arguments = "[CLIP]",
     .summary = "a window that lists every dialog; settings last while it is open",
     .run = RunWindow},
    {.name = "effect",
     .arguments = "CODE [CLIP]",
     .summary = "the dialog of one effect; settings that are zero or empty are not printed",
     .run = RunEffect,
     .minOperands = 1,
     .maxOperands = 2},
    {.name = "screen", .arguments = "[CLIP]", .summary = "the screen animation dialog", .run = RunScreen},
    {.name = "cel", .arguments = "[CLIP]", .summary = "the cel animation dialog", .run = RunCel},
    {.name = "play",
     .arguments = "[CLIP]",
     .summary = "the clip player and trimmer; CLIP may also be a WAV or MID file",
     .run = RunPlay},
    {.name = "output",
     .arguments = "[CLIP]",
     .summary = "the output settings for a movie like the clip",
     .run = RunOutput},
    {.name = "mask", .arguments = "[CLIP]", .summary = "draw a cut-out mask on a frame, and save it", .run = RunMask},
    {.name = "scope", .arguments = "[CLIP]", .summary = "the vectorscope and the waveform of a frame", .run = RunScope},
    {.name = "frame",
     .arguments = "CLIP N -o OUT.bmp",
     .summary = "frame N of a clip, counting from 0, through the reader",
     .run = RunFrame,
     .minOperands = 2,
     .maxOperands = 2,
     .requiredOptions = kOutputOption,
     .otherOptions = kSequenceOption},
    {.name = "render",
     .arguments = "[CLIP...] --at MS [--size WxH] -o OUT.bmp",
     .summary = "one frame of a timeline with one track a clip, the first lowest",
     .run = RunRender,
     .maxOperands = SIZE_MAX,
     .requiredOptions = kOutputOption,
     .otherOptions = kAtOption | kSizeOption | kSequenceOption},
});

std::string Usage(const Command& command) {
    const std::string name = command.name.empty() ? "" : std::string(command.name) + " ";
    return "lumox " + name + std::string(command.arguments);
}

const Command* FindCommand(std::string_view name) {
    // The projection compares the name of each entry, so the search needs no lambda.
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    return command == kCommands.end() ? nullptr : command;
}

// Takes the command's name off the operands.
const Command& TakeCommand(std::vector<std::string>& operands) {
    if (const Command* named = operands.empty() ? nullptr : FindCommand(operands.front())) {
        // The entry found lives in the table and not in the operands, so it outlasts this erasure.
        operands.erase(operands.begin());
        return *named;
    }
    // A clip has an extension, so a bare word is a mistyped command.
    const bool isBareWord = !operands.empty() && operands.front().find_first_of("./") == std::string::npos;
    // For example, "efect" is refused here, while "clip.avi" and "./clip" go on to the window as
    // clips.
    if (isBareWord) throw HostError("unknown command " + operands.front() + "; see lumox --help");
    return kCommands.front();
}

void CheckArguments(const Command& command, const Options& options) {
    // Throws, so the first check that fails decides the message, and later ones may rely on it
    // having passed.
    const auto refuse = [&](std::string_view what, std::string_view fault) {
        throw HostError(std::string(what) + std::string(fault) + "; usage: " + Usage(command));
    };
    // The bits that the command requires and the user did not give.
    const unsigned missing = command.requiredOptions & ~options.given;
    // The bits given that the entry lists in neither set. A screenshot option for "frame" ends up
    // here, since that entry allows just the output and sequence options.
    const unsigned unwanted = options.given & ~(command.requiredOptions | command.otherOptions);
    if (options.operands.size() < command.minOperands) refuse("an argument", " is missing");
    // Names the last operand, which is certain to be beyond the limit.
    if (options.operands.size() > command.maxOperands) refuse(options.operands.back(), " is one argument too many");
    if (missing) refuse(OptionName(missing), " is missing");
    if (unwanted) refuse(OptionName(unwanted), " does not apply here");
}

}  // namespace

// Takes the options by value, because removing the command's name alters them. For "effect CODE
// clip.avi" two operands remain, within that command's limits of 1 and 2.
ExitStatus RunCommand(Options options) {
    const Command& command = TakeCommand(options.operands);
    CheckArguments(command, options);
    return command.run(options);
}

std::string HelpText() {
    std::string help = "usage:\n";
    // Follows the order of the table, so the window, which has no name, leads the list as "lumox
    // [CLIP]".
    for (const Command& command : kCommands)
        help += Format("  %s\n      %s\n", Usage(command).c_str(), command.summary);
    return help + "\noptions:\n" + OptionsHelp() +
           "\nA CLIP is an AVI, FLI or FLC movie or a still image; without one, a generated sample is used.\n"
           "After OK, what the dialog handed back is printed as name=value fields.\n"
           "Exit status: 0 done, 1 cancelled, 2 error.\n";
}

}  // namespace lumox::host
