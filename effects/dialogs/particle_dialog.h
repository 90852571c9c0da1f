// What the firework, snow, star field, explosion and prism dialogs share. No effect code leads to them yet.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/number_edit.h"

namespace lumox::fx {

// The stored words of 10, 25, 30, 50, 60 and 75 percent.
inline constexpr int kTenPercent = 3277;
inline constexpr int kQuarter = 8191;
inline constexpr int kThirtyPercent = 9830;
inline constexpr int kHalf = 16383;
inline constexpr int kSixtyPercent = 19660;
inline constexpr int kThreeQuarters = 24575;

inline constexpr int kDefaultSeed = 3971;

// Every setting of these dialogs is animated.
class CParticleDialog : public CBoundEffectDialog {
protected:
    using CBoundEffectDialog::CBoundEffectDialog;

    // A member of 0 to 100, stored in 1/32767. `initial` is the stored word.
    CNumberSetting& BindPercent(int& member, WordField field, int initial);
    static NumberEditOptions SeedEdit(int lowest = 0) { return {.min = lowest, .entry = Entry::OnEveryKey}; }
};

}  // namespace lumox::fx
