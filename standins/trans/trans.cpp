/*
 * Mixes two frames byte by byte into a third, in proportion to the progress; the exported function
 * checks its pointers, mixes, then polls the callbacks.
 */
#include "standins/trans/trans.h"

#include <algorithm>

#include "platform/base/dib.h"
#include "platform/base/numeric.h"

namespace lumox {
namespace {

void Dissolve(DibView first, DibView second, DibView destination, float progress) {
    constexpr int kWhole = 256;
    // The clamp holds the share within 0 to 256 for a progress outside 0 to 100, so neither weight
    // below can turn negative.
    const int share = std::clamp(Saturate<int>(progress * kWhole / 100 + 0.5F), 0, kWhole);
    // Runs over whole rows, padding included. The length comes from the first frame alone, so the
    // other two must be at least as large.
    std::transform(first.Bits(), first.Row(first.Height()), second.Bits(), destination.Bits(), [share](int a, int b) {
        // Adding half of the whole rounds to nearest: with a share of 64, bytes 100 and 200 give
        // (19200 + 12800 + 128) / 256 = 125.
        return static_cast<uint8_t>((a * (kWhole - share) + b * share + kWhole / 2) / kWhole);
    });
}

}  // namespace

int16_t TRANSSHELLX(int16_t /*reserved*/, EffectCode /*code*/, float progress, void* first, void* second,
                    void* destination, void* /*work*/, QRV_FILTERS* /*transition*/, float /*percent*/, int32_t /*span*/,
                    int16_t /*frameRate*/, QRV_MEM_DISK_PARA* /*scratch*/, const QRV_CALLBACK_PROCS* callbacks) {
    if (!first || !second || !destination) return kRenderFailed;
    return GuardExport(kRenderFailed, [&] {
        Dissolve(DibView(first), DibView(second), DibView(destination), progress);
        // Polled after the mix, so the destination is complete even when the answer is to stop.
        return Poll(callbacks);
    });
}

}  // namespace lumox
