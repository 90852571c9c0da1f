// What every effect's dialog is held to, one row a code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "effects/framework/setting.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {

struct StoredWord {
    WordField field;
    int value = 0;
};

struct SliderCase {
    int id = 0;
    int readoutId = 0;
    WordField field;
    std::pair<int, int> stored;                // at the slider's start and at its end
    std::optional<std::pair<int, int>> shown;  // where the readout differs from that
    SettingScope scope = Animated;
    Script prepare;  // what it takes to reach the slider
};

// A click on a radio button or check box; with `item`, a selection in a list.
struct ChoiceCase {
    int id = 0;
    WordField field;
    int stored = 0;
    std::optional<int> item;
    SettingScope scope = WholeClip;
    Script prepare;
};

struct EffectCase {
    EffectCode code = EffectCode::None;
    std::string caption;
    // All that these two leave out must be zero.
    std::vector<StoredWord> defaults;
    std::function<void(KeyframeRecord&)> otherDefaults;
    std::vector<SliderCase> sliders;
    std::vector<ChoiceCase> choices;
    DialogFactory construct = nullptr;  // for a dialog without a code
};

std::vector<EffectCase> EffectCases();
std::vector<EffectCase> ParticleCases();

}  // namespace lumox::test
