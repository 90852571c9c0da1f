// The commands. Each is a function in commands/, a declaration here and a row in command_table.cpp.
#pragma once

#include "standins/host/options.h"

namespace lumox::host {

enum class ExitStatus { Done = 0, Cancelled = 1, Error = 2 };

// A command gets only the operands and options that its row allows. It reports an error by throwing HostError.
ExitStatus RunWindow(const Options& options);
ExitStatus RunEffect(const Options& options);
ExitStatus RunScreen(const Options& options);
ExitStatus RunCel(const Options& options);
ExitStatus RunOutput(const Options& options);
ExitStatus RunMask(const Options& options);
ExitStatus RunScope(const Options& options);
ExitStatus RunPlay(const Options& options);
ExitStatus RunFrame(const Options& options);
ExitStatus RunRender(const Options& options);

}  // namespace lumox::host
