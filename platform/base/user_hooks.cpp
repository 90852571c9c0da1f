/*
 * Sends messages and key polls to the installed hooks, with a fallback for each hook that is not
 * set.
 */
#include "platform/base/user_hooks.h"

#include <cstdio>
#include <utility>

namespace lumox {
namespace {

UserHooks g_hooks;

}  // namespace

void ShowMessage(std::string_view text) {
    if (g_hooks.showMessage) {
        g_hooks.showMessage(text);
    } else {
        // The view need not be terminated, so its length goes along as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

std::optional<int> PollKeyDown() {
    return g_hooks.pollKeyDown ? g_hooks.pollKeyDown() : std::nullopt;
}

UserHooks SetUserHooks(UserHooks hooks) {
    return std::exchange(g_hooks, std::move(hooks));
}

}  // namespace lumox
