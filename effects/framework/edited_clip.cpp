/*
 * Works out times and frame sizes for a clip and renders it with an effect added to its chain. A
 * position in percent becomes a time, the effect is linked to the end of the host's chain, and the
 * chain is restored when the render returns.
 */
#include "effects/framework/edited_clip.h"

#include <algorithm>

#include "effects/keyframes/keyframe_list.h"
#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"
#include "rendershell/rendershell.h"

namespace lumox::fx {
namespace {

// Hangs an effect on the end of a chain for as long as it lives.
class AppendedEffect {
public:
    // `m_link` ends at the null pointer that closes the chain. For an empty chain that is
    // `m_chain` itself, so `Chain()` then returns the effect alone.
    AppendedEffect(QRV_FILTERS* chain, QRV_FILTERS* effect) : m_chain(chain), m_link(&m_chain) {
        while (*m_link) m_link = &(*m_link)->next;
        *m_link = effect;
    }
    // A copy would unlink the effect a second time, and its `m_link` could point into the other
    // object.
    AppendedEffect(const AppendedEffect&) = delete;
    AppendedEffect& operator=(const AppendedEffect&) = delete;
    ~AppendedEffect() { *m_link = nullptr; }

    const QRV_FILTERS* Chain() const { return m_chain; }

private:
    QRV_FILTERS* m_chain;
    QRV_FILTERS** m_link;
};

}  // namespace

int32_t EditedClip::Duration() const {
    // Subtracts in 64 bits, as the difference of two 32-bit times may not fit in 32.
    return Saturate<int32_t>(int64_t{End()} - Start());
}

int32_t EditedClip::DisplayTime(int percent) const {
    const long double offset = static_cast<long double>(Duration()) * percent * 0.01F;
    return Saturate<int32_t>(Start() + Saturate<int64_t>(offset));
}

int32_t EditedClip::RenderTime(int percent) const {
    // In a clip of 2000 ms, 25 percent gives an offset of 500. At 0 percent the offset is raised
    // to 1, and at `kLastPosition` one is taken off.
    const int64_t offset = int64_t{percent} * Duration() / 100 - (percent == kLastPosition ? 1 : 0);
    return Saturate<int32_t>(Start() + std::max<int64_t>(offset, 1));
}

Size EditedClip::FittedSize(Size room) const {
    // A source without a size takes the room's shape, which also keeps zero out of the divisions.
    const Size source = sourceSize.width > 0 && sourceSize.height > 0 ? sourceSize : room;
    // The larger ratio decides, so that the other side fits too.
    const long double scale = std::max(static_cast<float>(source.width) / static_cast<float>(room.width),
                                       static_cast<float>(source.height) / static_cast<float>(room.height));
    return {Saturate<int>(source.width / scale), Saturate<int>(source.height / scale)};
}

Size EditedClip::PreviewSize(Size area) const {
    constexpr int kMargin = 5;
    constexpr int kGrain = 4;
    // A 720 by 480 source in an area of 200 by 150 gets a room of 190 by 140. It fits there at
    // about 190 by 126, which is cut down to 188 by 124.
    const Size fitted =
        FittedSize({std::max(area.width - 2 * kMargin, kGrain), std::max(area.height - 2 * kMargin, kGrain)});
    const auto inGrains = [&](int extent) { return std::max(extent / kGrain * kGrain, kGrain); };
    return {inGrains(fitted.width), inGrains(fitted.height)};
}

int16_t EditedClip::Render(DibView frame, int percent, QRV_FILTERS* effect, KeyPoll poll) const {
    const QRV_CALLBACK_PROCS callbacks{RenderKeyCallback};
    const AppendedEffect effects(chain, effect);
    return GLOBALRENDERSHELL(RenderTime(percent), frame.Data(), project, static_cast<int16_t>(frame.Width()),
                             static_cast<int16_t>(frame.Height()), node->track, node, effects.Chain(),
                             poll == KeyPoll::On ? &callbacks : nullptr);
}

int16_t RenderKeyCallback() {
    // Other keys are taken and dropped: A followed by Esc cancels.
    while (const auto key = PollKeyDown()) {
        if (*key == VK_ESCAPE || *key == 'N') return kRenderCancelled;
        if (*key == VK_RETURN || *key == 'O') return kRenderFinished;
    }
    return kRenderOk;
}

}  // namespace lumox::fx
