/*
 * Runs the dialog of one effect and reports through `*result` whether the user accepted. The
 * result is cleared before the other pointers are checked, so a missing argument or dialog leaves
 * a plain 0.
 */
#include "effects/fxpanel.h"

#include "effects/effect_table.h"
#include "resources/fxpanel/shared.h"

namespace lumox {

void INITFXPANEL(Project* project, const TimelineNode* editNode, EffectCode code, QRV_FILTERS* effect, int16_t* result,
                 QRV_FILTERS* chain, int16_t sourceWidth, int16_t sourceHeight, int16_t frameRate) {
    if (!result) return;
    *result = 0;
    if (!project || !editNode || !effect) return;

    const bool accepted = GuardExport(false, [&] {
        const ModuleScope resources(fx::kModule);
        // Without keyframes the record's own code is ignored, and both codes are the caller's.
        const EffectCode editedCode = effect->keyframes ? effect->code : code;
        const auto dialog = fx::CreateEffectDialog(code, editedCode);
        return dialog &&
               dialog->Edit(*effect, editedCode, {project, editNode, chain, {sourceWidth, sourceHeight}, frameRate});
    });
    if (accepted) *result = 1;
}

}  // namespace lumox
