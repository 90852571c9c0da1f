/*
 * Renders a frame by copying the source and then running the chain of effects over the copy, each
 * on what the one before it left. Apply works out the settings of an effect for the current
 * progress and passes them to DrawEffect. An effect that cannot be drawn is reported and skipped,
 * and the rest of the chain still runs.
 */
#include "standins/filter/filter.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstring>

#include "effects/keyframes/interpolation.h"
#include "platform/base/dib.h"
#include "standins/filter/effects.h"

namespace lumox {
namespace {

void ReportNotRendered(EffectCode code) {
    static std::bitset<UINT16_MAX + 1> reported;
    // This is the bitset's proxy reference and not a bool, so the assignment at the end sets the
    // bit itself.
    auto wasReported = reported[static_cast<uint16_t>(code)];
    if (!wasReported)
        std::fprintf(stderr, "filter: effect %d is not rendered by this engine\n", static_cast<int>(code));
    wasReported = true;
}

void Apply(const QRV_FILTERS& effect, float percent, DibView picture, DibView mask) {
    if (std::ranges::find(kDrawnEffects, effect.code) == kDrawnEffects.end()) return ReportNotRendered(effect.code);
    // The effects after a transition get its progress, which may run past either end.
    const InterpolatedEffectPtr now = InterpolateEffect(effect, std::clamp(percent, 0.0F, 100.0F));
    // No interpolated settings means nothing to draw, and no report. A refusal by DrawEffect is
    // reported, as for an undrawn style of a listed effect.
    if (now && !DrawEffect(effect.code, *now->keyframes, picture, mask)) ReportNotRendered(effect.code);
}

}  // namespace

int16_t FILTERSHELLX(int16_t /*reserved*/, EffectCode /*code*/, float percent, void* source, void* destination,
                     void* /*work*/, void* mask, void* /*background*/, QRV_FILTERS* chain, float /*frameRate*/,
                     int32_t /*span*/, QRV_MEM_DISK_PARA* /*scratch*/, const QRV_CALLBACK_PROCS* callbacks) {
    if (!source || !destination || !mask) return kRenderFailed;
    return GuardExport(kRenderFailed, [&] {
        std::memmove(destination, source, DibView(source).ByteCount());
        for (const QRV_FILTERS& effect : Linked(chain)) {
            // Polled before each effect, so a stop leaves the effects applied so far in the
            // destination.
            if (const int16_t answer = Poll(callbacks)) return answer;
            Apply(effect, percent, DibView(destination), DibView(mask));
        }
        return kRenderOk;
    });
}

}  // namespace lumox
