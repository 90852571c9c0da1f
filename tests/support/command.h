// Runs other programs: ffmpeg and gm for fixtures and independent answers, and the host itself.
#pragma once

#include <string>

namespace lumox::test {

struct CommandResult {
    int status = -1;  // -1 when a signal ended it
    std::string out;
    std::string err;
};

// `command` is a shell command line.
CommandResult RunCommand(const std::string& command);
// Its standard output. Throws, and so fails the test, unless the command succeeds.
std::string OutputOf(const std::string& command);

}  // namespace lumox::test
