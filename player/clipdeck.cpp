/*
 * Offers the player as one exported call: the caller's values become a ClipSource, the dialog runs
 * on it, and its marks are copied out afterwards.
 */
#include "player/clipdeck.h"

#include "player/clip_player_dialog.h"
#include "resources/clipdeck/ids.h"

namespace lumox {

void INITCLIPDECK(const char* path, int32_t* markIn, int32_t* markOut, Rect /*area*/, int16_t framesPerSecond,
                  const SequenceInfo* const* sequence) {
    if (!path || !markIn || !markOut) return;
    GuardExport(false, [&] {
        const ModuleScope scope(player::kModule);
        player::CClipPlayerDialog dialog({.path = path,
                                          .marks = {*markIn, *markOut},
                                          .framesPerSecond = static_cast<float>(framesPerSecond),
                                          .sequence = sequence ? *sequence : nullptr});
        // Cancelling and an unreadable still picture both end here, before either mark is written.
        if (dialog.DoModal() != IDOK) return false;
        *markIn = dialog.GetMarks().in;
        *markOut = dialog.GetMarks().out;
        return true;
    });
}

}  // namespace lumox
