// Runs the `lumox` program. A test that includes this is declared with `lumox_test_runs_host`.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/command.h"

namespace lumox::test {

// With no display. `arguments` go through the shell.
inline CommandResult RunHost(const std::string& arguments) {
    return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" LUMOX_PROGRAM "' " + arguments);
}

// Status 2, and on stderr one line that has `words` in it.
inline testing::AssertionResult FailedSaying(const CommandResult& result, const std::string& words) {
    const bool isOneLine = result.err.starts_with("lumox: ") && std::ranges::count(result.err, '\n') == 1;
    if (result.status == 2 && isOneLine && result.err.find(words) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "status " << result.status << ", and on stderr: " << result.err;
}

}  // namespace lumox::test
