#include "effects/framework/effect_error.h"

#include "platform/ui/desktop.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

void ShowError(EffectError error) {
    switch (error) {
        case EffectError::QuickPlay: MessageBox(LoadString(IDS_CANNOT_FINISH_QUICK_PLAY)); break;
        case EffectError::UpdateImage: MessageBox(LoadString(IDS_CANNOT_UPDATE_IMAGE)); break;
        case EffectError::InitializeImage: MessageBox(LoadString(IDS_CANNOT_INITIALIZE_IMAGE)); break;
        case EffectError::GenerateKeyframes: MessageBox(LoadString(IDS_CANNOT_GENERATE_KEYFRAMES)); break;
        case EffectError::GenerateNewKeyframe: MessageBox(LoadString(IDS_CANNOT_GENERATE_NEW_KEYFRAME)); break;
    }
}

}  // namespace lumox::fx
