// fxpanel: the dialogs in which the user tunes one video effect over the length of a clip.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/filter_records.h"
#include "rendershell/records/timeline.h"

namespace lumox {

// Runs the dialog of `code` on `effect`, and returns when it has closed. A code without a dialog opens none.
//
// `editNode` is the clip in `project`: it lasts from its time to that of the next node. The preview shows it under
// `chain`, the clip's other effects, which may be null and is left as it was found. The source size is in pixels, and
// gives the preview its shape; the frame rate is for the time codes.
//
// An `effect` that has keyframes is edited as the effect that its own code names; one without starts from the defaults.
// After OK `*result` is 1, `effect` has a new keyframe list, which the caller owns, and the code that was chosen, and
// its text and image items are freed. Otherwise `*result` is 0 and `effect` is untouched.
LUMOX_EXPORT void INITFXPANEL(Project* project, const TimelineNode* editNode, EffectCode code, QRV_FILTERS* effect,
                              int16_t* result, QRV_FILTERS* chain, int16_t sourceWidth, int16_t sourceHeight,
                              int16_t frameRate);

}  // namespace lumox
