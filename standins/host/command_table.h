// Finds the command that a command line asks for.
#pragma once

#include <string>

#include "standins/host/commands.h"

namespace lumox::host {

// Throws HostError.
ExitStatus RunCommand(Options options);

std::string HelpText();

}  // namespace lumox::host
