/*
 * Keeps one frame-sized picture of a clip and refreshes it on demand. Open must succeed first: it
 * allocates the buffer for nested clips and movies, and loads a still image once. LoadSourceFrame
 * then renders or reads again when the time or frame has changed.
 */
#include "animation/screen/source_picture.h"

#include <utility>

#include "motionpath/model/path.h"
#include "platform/base/user_hooks.h"
#include "reader/qrvavi.h"

namespace lumox::anim {

SourcePicture::SourcePicture(const TimelineNode& clip, const ClipTiming& timing, Renderer renderNested)
    : m_clip(clip), m_timing(timing), m_renderNested(std::move(renderNested)) {}

bool SourcePicture::Open() {
    if (m_clip.kind == NodeKind::Transition) return false;
    if (m_clip.nestedTime || IsMovieClip(m_clip)) {
        m_sourceDib = AllocDib(kFrameArea.GetSize());
    } else {
        Take(StillImage::Load(ClipPath(m_clip)));
    }
    if (!m_sourceDib) ShowMessage("Fail to access image!");
    return static_cast<bool>(m_sourceDib);
}

DibView SourcePicture::LoadSourceFrame(float keyTime) {
    if (m_clip.nestedTime) {
        const int32_t time = m_timing.TimeAt(keyTime);
        if (std::exchange(m_loaded, time) != time) m_renderNested(time, m_sourceDib);
    } else if (IsMovieClip(m_clip)) {
        const int32_t frame = m_timing.FramesAt(keyTime);
        // The frame is noted before it is read, so one that fails is neither retried nor reported
        // again until another is asked for.
        if (std::exchange(m_loaded, frame) == frame) return m_sourceDib;
        GlobalBlock dib = GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(ClipPath(m_clip).c_str(), frame, nullptr));
        if (!Take(StillImage::Adopt(std::move(dib)))) ShowMessage("Fail to access this frame!");
    }
    return m_sourceDib;
}

bool SourcePicture::Take(std::optional<StillImage> image) {
    // The old picture is replaced after all three steps have succeeded.
    if (!image || !image->PromoteTo24() || !image->Resize(kFrameArea.GetSize())) return false;
    m_sourceDib = std::move(*image).TakeDib();
    return true;
}

}  // namespace lumox::anim
