/*
 * Checks the host's arguments, packs them into a `RenderJob` and an edit description, and lets
 * `RenderFrame` do the work inside `GuardExport`.
 */
#include "rendershell/rendershell.h"

#include "rendershell/frame_renderer.h"

namespace lumox {

int16_t GLOBALRENDERSHELL(int32_t time, void* outDib, Project* project, int16_t width, int16_t height,
                          int16_t editTrack, const TimelineNode* editNode, const QRV_FILTERS* effectChain,
                          const QRV_CALLBACK_PROCS* callbacks) {
    if (!outDib || !project || width < 1 || height < 1) return kRenderFailed;
    return GuardExport(kRenderFailed, [&] {
        const RenderJob job = {.project = project, .size = {width, height}, .callbacks = callbacks};
        // Keeps the low byte only, so -1 comes out as 255, the same as `kNoEditTrack`.
        const auto track = static_cast<uint8_t>(editTrack);
        return RenderFrame(job, time, {.track = track, .node = editNode, .chain = effectChain}, DibView(outDib));
    });
}

}  // namespace lumox
