// The `lumox` program: a stand-in for the video editor that loads the modules.

#include <cstdio>
#include <exception>
#include <new>
#include <span>

#include "standins/host/command_table.h"

namespace lumox::host {
namespace {

ExitStatus Fail(const char* reason) {
    std::fprintf(stderr, "lumox: %s\n", reason);
    return ExitStatus::Error;
}

ExitStatus Run(std::span<char* const> arguments) {
    // Parsing and running both sit inside the try, so a failure in either ends as one line on
    // stderr and an exit status.
    try {
        const Options options = ParseOptions(arguments);
        // A request for help anywhere on the line wins over the command.
        if (!options.wantsHelp) return RunCommand(options);
        std::fputs(HelpText().c_str(), stdout);
        return ExitStatus::Done;
    } catch (const std::bad_alloc&) {
        // This handler must come before the one for std::exception, its base class, which would
        // otherwise catch it first.
        return Fail("not enough memory");
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

}  // namespace
}  // namespace lumox::host

int main(int argc, char** argv) {
    // Skips the program's own name.
    return static_cast<int>(lumox::host::Run({argv + 1, argv + argc}));
}
