// The two ways in which code without windows reaches the user. platform/ui fills them in when it starts.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/base/keys.h"

namespace lumox {

// A message box with an OK button; without a user interface, a line on stderr.
void ShowMessage(std::string_view text);

// For long loops: takes the next key press that is waiting, if any, and lets what was drawn so far show.
// Clicks, timers and closing do not run from inside it. Without a user interface no key ever comes.
std::optional<int> PollKeyDown();

struct UserHooks {
    std::function<void(std::string_view text)> showMessage;
    std::function<std::optional<int>()> pollKeyDown;
};

// Returns the hooks that were set before.
UserHooks SetUserHooks(UserHooks hooks);

}  // namespace lumox
