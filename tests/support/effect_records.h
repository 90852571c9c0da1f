// Makes effect records for tests.
#pragma once

#include <initializer_list>

#include "rendershell/records/filter_records.h"

namespace lumox::test {

// An effect with copies of `keyframes`, whose links and attachments do not count: each copy gets zeroed words, four
// tables that change nothing, and a zeroed `QuadParams`.
FilterChainPtr MakeEffect(EffectCode code, std::initializer_list<KeyframeRecord> keyframes = {{.enabled = 1}});

// A transition whose progress runs from `from` to `to`.
FilterChainPtr MakeTransition(int16_t from, int16_t to, EffectCode code = EffectCode{1});

// A screen animation with two keyframes, two text items and a path of three nodes: one of all that a copy must copy.
FilterChainPtr MakeEffectWithEverything();

// `first`, followed by `rest`.
FilterChainPtr Chained(FilterChainPtr first, FilterChainPtr rest);

}  // namespace lumox::test
