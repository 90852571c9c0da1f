/*
 * Runs a shell command with both outputs sent to files in a temporary folder and reads them back
 * once it ends, so no pipe can fill up and stall it.
 */
#include "tests/support/command.h"

#include <cstdlib>
#include <stdexcept>

#include <sys/wait.h>

#include "tests/support/temp_folder.h"

namespace lumox::test {

CommandResult RunCommand(const std::string& command) {
    const TempFolder folder;
    // The parentheses make the redirections cover the whole command line, such as both halves of
    // `a; b`.
    const std::string line = "(" + command + ") </dev/null >" + folder.Path("out") + " 2>" + folder.Path("err");
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.ReadText("out"), folder.ReadText("err")};
}

std::string OutputOf(const std::string& command) {
    CommandResult result = RunCommand(command);
    if (result.status != 0) throw std::runtime_error("failed: " + command + "\n" + result.err);
    return std::move(result.out);
}

}  // namespace lumox::test
