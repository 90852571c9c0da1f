// What an effect dialog tells the user when something could not be done.
#pragma once

namespace lumox::fx {

enum class EffectError {
    QuickPlay = 100,
    UpdateImage = 101,
    InitializeImage = 102,
    GenerateKeyframes = 103,
    GenerateNewKeyframe = 104,
};

// A value without a name shows nothing.
void ShowError(EffectError error);

}  // namespace lumox::fx
