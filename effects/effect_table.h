// Which dialog serves which effect code.
#pragma once

#include <memory>

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

// The dialog that serves `code`, or null. One that serves several codes is set up for `editedCode`.
std::unique_ptr<CEffectDialogBase> CreateEffectDialog(EffectCode code, EffectCode editedCode);

}  // namespace lumox::fx
