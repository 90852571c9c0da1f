#include "effects/dialogs/particle_dialog.h"

#include "platform/base/numeric.h"

namespace lumox::fx {

CNumberSetting& CParticleDialog::BindPercent(int& member, WordField field, int initial) {
    return Bind(member, field, Animated, {.initial = initial, .min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Stored({[](int word) { return MulDiv(word, 100, INT16_MAX); },
                 [](int percent) { return percent * INT16_MAX / 100; }});
}

}  // namespace lumox::fx
