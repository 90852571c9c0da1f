// How every command runs a module's dialog.
#pragma once

#include <functional>

#include "standins/host/commands.h"

namespace lumox::host {

// `entry` calls the module, prints what it handed back, and tells whether the user pressed OK.
// With --screenshot the dialog is saved and cancelled instead, and no display is needed. Throws HostError.
ExitStatus RunDialog(const Options& options, const std::function<bool()>& entry);

}  // namespace lumox::host
