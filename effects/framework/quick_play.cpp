/*
 * Renders a preview of the clip into memory and hands out its frames in a loop. RunQuickPlay asks
 * for the step count, which it keeps for the next time, and lets RenderFrames fill the list.
 * Rendering appends, so older frames have to be freed before another run.
 */
#include "effects/framework/quick_play.h"

#include <utility>

#include "effects/framework/effect_error.h"
#include "effects/framework/quick_play_option_dialog.h"
#include "effects/framework/quick_play_progress_dialog.h"
#include "platform/ui/desktop.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/quick_play.h"

namespace lumox::fx {

bool CQuickPlay::RunQuickPlay(Size frameSize, const RenderFrame& render) {
    CQuickPlayOptionDialog options(m_quickSteps);
    if (options.DoModal() != IDOK) return false;
    m_quickSteps = options.Steps();

    const Outcome outcome = RenderFrames(frameSize, render);
    if (outcome != Outcome::Finished) FreeQuickPlayFrames();
    if (outcome == Outcome::Failed) ShowError(EffectError::QuickPlay);
    return outcome == Outcome::Finished;
}

CQuickPlay::Outcome CQuickPlay::RenderFrames(Size frameSize, const RenderFrame& render) {
    const CWaitCursor wait;
    CQuickPlayProgressDialog progress;
    progress.SetCaption(LoadString(IDS_CREATING_QUICK_PLAY));
    // Both ends are included: 10 steps give 11 frames, at 0, 10 and so on up to 100 percent.
    for (int step = 0; step <= m_quickSteps; ++step) {
        GlobalBlock picture = AllocDib(frameSize);
        if (!picture) return Outcome::Failed;
        const int percent = step * 100 / m_quickSteps;
        render(picture, percent);
        m_frames.push_back({std::move(picture), percent});
        // The current frame is in the list by now; after a cancel, RunQuickPlay frees it with the
        // rest.
        if (!progress.DrawProgress(percent)) return Outcome::Cancelled;
    }
    return Outcome::Finished;
}

void CQuickPlay::FreeQuickPlayFrames() {
    m_frames.clear();
    // An old index could lie beyond the end of a shorter new list.
    m_quickIndex = 0;
}

// Needs at least one frame, as the index is taken modulo their number. With 11 frames, index 10 is
// followed by 0.
CQuickPlay::Frame& CQuickPlay::NextFrame() {
    return m_frames[std::exchange(m_quickIndex, (m_quickIndex + 1) % m_frames.size())];
}

}  // namespace lumox::fx
