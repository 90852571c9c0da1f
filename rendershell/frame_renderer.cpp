/*
 * Renders a frame by laying the active items over the output in list order, the lowest first. Each
 * item's pictures are fetched, sent through the engines if the item has a chain, and composited.
 * One FrameRenderer serves one frame: its engine calls share the two work frames and the scratch
 * record, so a layer's mask must be used before the next filter runs. Nested clips come back into
 * RenderFrame through FetchItemFrame, with a renderer of their own.
 */
#include "rendershell/frame_renderer.h"

#include <new>
#include <utility>

#include "platform/base/numeric.h"
#include "rendershell/composite.h"
#include "rendershell/item_frames.h"
#include "rendershell/render_utilities.h"
#include "standins/filter/filter.h"
#include "standins/trans/trans.h"

namespace lumox {
namespace {

// An item's picture on its way through the engines.
struct Layer {
    GlobalBlock picture;  // empty when there is nothing to show
    int16_t status = kRenderOk;
    // Set when m_work2 holds this layer's mask.
    bool isMasked = false;
};

void FillPixels(DibView frame, uint8_t value) {
    HugeMemset(frame.Bits(), value, frame.Stride() * frame.Height());
}

class FrameRenderer {
public:
    FrameRenderer(const RenderJob& job, DibView output) : m_job(job), m_output(output) {
        InitWorkFrame(m_output, m_output.Header(), job.size);
    }
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    // Runs on early returns and exceptions too, so an output that no layer has reached ends up
    // black.
    ~FrameRenderer() { BlackenUnwrittenOutput(); }

    // An engine's failure does not keep the layers above from being rendered; a source's does.
    int16_t Render(const ItemList& items) {
        int16_t result = kRenderOk;
        for (const RenderItem& item : items) {
            // The filter engine is handed the output as well, so it must hold pixels by then. A
            // transition is listed only with a chain, so the work frames also exist for its
            // sources' filters.
            if (item.chain) PrepareForEngines();
            ItemFrames frames;
            if (const int16_t failure = FetchItemFrame(m_job, item, frames)) return failure;
            const Layer layer = item.kind == NodeKind::Clip ? FilterClip(item, std::move(frames.first))
                                                            : MixTransition(item, std::move(frames));
            Composite(layer);
            // The first engine failure is the one reported, whatever later layers return.
            if (result == kRenderOk) result = layer.status;
        }
        return result;
    }

private:
    // Black.
    GlobalBlock NewFrame() const {
        GlobalBlock frame = AllocDib(m_job.size);
        if (!frame) throw std::bad_alloc();
        InitWorkFrame(frame, m_output.Header(), m_job.size);
        return frame;
    }

    void BlackenUnwrittenOutput() {
        // The exchange lets this happen once at most, and not at all after a layer has been
        // composited.
        if (!std::exchange(m_isOutputWritten, true)) FillPixels(m_output, 0);
    }

    // Put off until now, because for a plain clip the clearing of these three frames would cost more than its decoding.
    void PrepareForEngines() {
        BlackenUnwrittenOutput();
        if (m_work1) return;
        m_work1 = NewFrame();
        m_work2 = NewFrame();
    }

    Layer Filter(const ActiveItem& item, QRV_FILTERS& chain, float percent, GlobalBlock source) {
        Layer layer = {.picture = NewFrame(), .isMasked = item.usesWorkFrames};
        if (item.usesWorkFrames) {
            // The mask starts fully opaque, so the picture shows wherever the effect leaves the
            // mask alone. It is refilled each time because an earlier effect may have left its own
            // there.
            FillPixels(m_work1, kMaskOpaque);
            FillPixels(m_work2, kMaskOpaque);
        }
        layer.status =
            FILTERSHELLX(0, chain.code, percent, source.Data(), layer.picture.Data(), m_work1.Data(), m_work2.Data(),
                         m_output.Data(), &chain, item.rate, item.span, &m_scratch, m_job.callbacks);
        return layer;
    }

    Layer FilterClip(const ActiveItem& clip, GlobalBlock picture) {
        return clip.chain ? Filter(clip, *clip.chain, clip.percent, std::move(picture)) : Layer{std::move(picture)};
    }

    Layer FilterSource(const std::optional<ActiveItem>& source, GlobalBlock picture) {
        // A source that was not found is mixed as a black frame.
        return source ? FilterClip(*source, std::move(picture)) : Layer{NewFrame()};
    }

    Layer Mix(const RenderItem& item, ItemFrames frames) {
        const Layer first = FilterSource(item.sourceA, std::move(frames.first));
        // The layer returned has no picture, so Composite passes over it while Render still notes
        // the status.
        if (first.status != kRenderOk) return {.status = first.status};
        const Layer second = FilterSource(item.sourceB, std::move(frames.second));
        if (second.status != kRenderOk) return {.status = second.status};

        // Only the sources' pictures go into the mix; masks that their filters made are dropped,
        // and the mixed layer starts unmasked.
        Layer mixed = {NewFrame()};
        mixed.status = TRANSSHELLX(0, item.chain->code, item.progress, first.picture.Data(), second.picture.Data(),
                                   mixed.picture.Data(), m_work1.Data(), item.chain.get(), item.percent, item.span,
                                   Saturate<int16_t>(item.rate), &m_scratch, m_job.callbacks);
        return mixed;
    }

    // The records after the transition's own are effects on the mixed picture, and they follow its progress.
    Layer MixTransition(const RenderItem& item, ItemFrames frames) {
        Layer mixed = Mix(item, std::move(frames));
        QRV_FILTERS* effects = item.chain->code == EffectCode::StandAloneTransition ? nullptr : item.chain->next;
        // A mix that the engine failed on keeps its picture and is still composited, only without
        // the effects.
        if (!effects || mixed.status != kRenderOk) return mixed;
        return Filter(item, *effects, item.progress, std::move(mixed.picture));
    }

    void Composite(const Layer& layer) {
        if (!layer.picture) return;
        CompositeItemFrame(layer.picture, m_output, layer.isMasked ? std::optional<DibView>(m_work2) : std::nullopt);
        m_isOutputWritten = true;
    }

    const RenderJob& m_job;
    DibView m_output;
    bool m_isOutputWritten = false;
    GlobalBlock m_work1;
    GlobalBlock m_work2;  // holds the mask
    QRV_MEM_DISK_PARA m_scratch;
};

}  // namespace

int16_t RenderFrame(const RenderJob& job, int32_t time, const TrackEdit& edit, DibView output) {
    // Built before the item list, so that the output is blackened even if building the list
    // throws.
    FrameRenderer renderer(job, output);
    return renderer.Render(BuildActiveItemList(time, *job.project, edit));
}

}  // namespace lumox
