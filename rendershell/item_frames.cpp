/*
 * Fetches the pictures an item starts from: files are read, brought to 24 bits and resized, while
 * a clip without a path renders the timeline again at another time. That second way leads back to
 * RenderFrame, so the two call each other until the depth limit stops them.
 */
#include "rendershell/item_frames.h"

#include <optional>
#include <utility>

#include "platform/base/file.h"
#include "platform/media/still_image.h"
#include "reader/qrvavi.h"
#include "rendershell/frame_renderer.h"

namespace lumox {
namespace {

// A nested clip shows the very timeline that holds it, so it can come to show itself.
constexpr int kMaxNestingDepth = 16;

std::optional<StillImage> ReadPicture(const ActiveItem& clip) {
    const std::string_view extension = ExtensionOf(clip.path);
    const bool isStill = IsStillImageExt(extension);
    if (clip.isUnreadable || !(isStill || IsVideoFileExt(extension))) return std::nullopt;
    if (isStill && !clip.sequence) return StillImage::Load(clip.path);

    const SequenceInfo* sequence = clip.sequence ? &*clip.sequence : nullptr;
    // The address passed is never null; the pointer it leads to is null when the clip is no
    // sequence. Adopt takes over the block that the reader leaves to its caller.
    return StillImage::Adopt(GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(clip.path.c_str(), clip.frame, &sequence)));
}

int16_t FetchFile(const RenderJob& job, const ActiveItem& clip, GlobalBlock& frame) {
    std::optional<StillImage> picture = ReadPicture(clip);
    if (!picture || !picture->PromoteTo24() || !picture->Resize(job.size)) return kRenderFailed;
    frame = std::move(*picture).TakeDib();
    return kRenderOk;
}

int16_t FetchNested(RenderJob job, const ActiveItem& clip, GlobalBlock& frame) {
    // The job is a copy, so the count follows one line of nesting and not its neighbours. At depth
    // 16 it becomes 17 and the clip fails.
    if (++job.depth > kMaxNestingDepth) return kRenderFailed;
    frame = AllocDib(job.size);
    // For a nested clip, span holds the time to show, as MakeItem set it.
    return frame ? RenderFrame(job, clip.span, {}, frame) : kRenderFailed;
}

int16_t FetchClip(const RenderJob& job, const ActiveItem& clip, GlobalBlock& frame) {
    return clip.path.empty() ? FetchNested(job, clip, frame) : FetchFile(job, clip, frame);
}

}  // namespace

int16_t FetchItemFrame(const RenderJob& job, const RenderItem& item, ItemFrames& frames) {
    int16_t result = kRenderOk;
    if (item.kind == NodeKind::Clip) result = FetchClip(job, item, frames.first);
    if (item.sourceA) result = FetchClip(job, *item.sourceA, frames.first);
    if (item.sourceB && result == kRenderOk) result = FetchClip(job, *item.sourceB, frames.second);
    // When the second source fails, the first one's picture is dropped too.
    if (result != kRenderOk) frames = {};
    return result;
}

}  // namespace lumox
