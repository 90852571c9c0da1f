// The effects that have a dialog, by the names that the user knows them by.
#pragma once

#include <span>
#include <string_view>

#include "rendershell/records/effect_code.h"

namespace lumox::host {

struct NamedEffect {
    EffectCode code;
    std::string_view name;
};

// In alphabetical order.
std::span<const NamedEffect> Effects();

}  // namespace lumox::host
