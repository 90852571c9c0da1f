/*
 * Works out which items make up the picture at a given time, from the bottom layer up.
 * CollectActiveSpans gathers the spans under that time track by track, HandSourcesToTransitions
 * moves the clips that transitions mix into those transitions, and DropCoveredItems removes what
 * lies below an opaque picture. The order matters: a clip that is only mixed must leave the list
 * before it could count as a cover. Building the list can change the project, since SetSourceFrame
 * may write to a node.
 */
#include "rendershell/item_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "platform/media/avi_info.h"

namespace lumox {
namespace {

constexpr float kRateWithoutFrames = 30;
constexpr int kNoTrackLimit = INT8_MAX;
constexpr int kSourcesOfTransition = 2;

// Where the time lies in a span. Frame numbers come from truncating, so the arithmetic is in extended precision.
struct SpanPosition {
    int64_t elapsed = 0;
    int64_t length = 0;

    // The part of `whole` that has passed.
    long double Share(int64_t whole) const {
        // A length of 0 counts as 1 to avoid dividing by zero. With 250 of 1000 gone, a whole of
        // 4000 gives 1000.
        return static_cast<long double>(whole) / std::max<int64_t>(length, 1) * elapsed;
    }
    float Percent() const {
        return static_cast<float>(static_cast<long double>(elapsed) / std::max<int64_t>(length, 1) * 100);
    }
};

// Track numbers compare as signed bytes.
int TrackLevel(uint8_t track) {
    // 200 becomes -56, so tracks 128 to 255 rank below 0.
    return track > INT8_MAX ? track - (UINT8_MAX + 1) : track;
}

bool IsTrackHead(const TimelineNode* node) {
    return node && node->tag == NodeTag::TrackHead;
}

bool ShowsPictures(const TimelineNode* node) {
    return node && (node->kind == NodeKind::Clip || node->kind == NodeKind::Transition);
}

float TransitionProgress(const QRV_FILTERS& transition, SpanPosition position) {
    const ColorTables* words = transition.keyframes ? transition.keyframes->colorTables : nullptr;
    // Moves from word8 to word9 as the span passes: 20 and 80 give 50 at the middle.
    return words ? static_cast<float>(words->word8 + position.Share(words->word9 - words->word8)) : 0;
}

void SetEffects(ActiveItem& item, const TimelineNode& node, const QRV_FILTERS& chain, SpanPosition position) {
    item.chain = CloneFilterChain(&chain);
    item.percent = position.Percent();
    item.usesWorkFrames = std::ranges::any_of(Linked(&chain), EffectUsesWorkBuffers);
    if (node.kind != NodeKind::Transition) return;
    item.progress = TransitionProgress(chain, position);
    item.sourceTrackA = node.sourceTrackA;
    item.sourceTrackB = node.sourceTrackB;
}

// For a source with frames of its own, whose used part is stretched over the span.
void SetSourceFrame(ActiveItem& item, TimelineNode& node, SpanPosition position, float rate, int64_t frameCount) {
    // An empty used part is widened to one millisecond, and the change stays in the project's
    // node. The sum is made in 64 bits so that it cannot overflow.
    if (node.outPoint == node.inPoint) node.outPoint = Saturate<int32_t>(int64_t{node.inPoint} + 1);
    // With an in point of 1000, an out point of 5000 and 500 of a 2000 span gone, the source time
    // is 2000, which at 25 frames a second is frame 50.
    const int64_t sourceTime = node.inPoint + Saturate<int64_t>(position.Share(int64_t{node.outPoint} - node.inPoint));
    const int32_t frame = ScaleTimeToFrame(Saturate<int32_t>(sourceTime), rate);
    // Times past the end hold on the last frame; a source with no frames gives -1.
    item.frame = Saturate<int32_t>(std::min<int64_t>(std::max(frame, 0), frameCount - 1));
    item.rate = rate;
    item.span = std::max(item.span, 1);
}

void SetSource(ActiveItem& item, TimelineNode& node, SpanPosition position) {
    item.path = ClipPath(node);
    if (IsVideoFileExt(FieldText(node.fileExt))) {
        const auto* movie = static_cast<const AVIFILEINFO*>(node.sourceInfo);
        // A zero scale would divide by zero below. The item is still made, and FetchFile fails on
        // it.
        item.isUnreadable = !movie || movie->dwScale == 0;
        if (item.isUnreadable) return;
        const auto rate = static_cast<float>(static_cast<long double>(movie->dwRate) / movie->dwScale);
        SetSourceFrame(item, node, position, rate, movie->dwLength);
    } else if (node.clipType == kClipTypeSequence) {
        const auto* sequence = static_cast<const SequenceInfo*>(node.sourceInfo);
        item.isUnreadable = !sequence;
        if (item.isUnreadable) return;
        item.sequence = *sequence;
        SetSourceFrame(item, node, position, sequence->framesPerSecond, sequence->fileCount);
    }
}

RenderItem MakeItem(TimelineNode& node, int32_t time, const QRV_FILTERS* chain) {
    // The next node's time ends the span, so node.next must not be null; AppendActiveSpans checks
    // that.
    const SpanPosition position = {.elapsed = int64_t{time} - node.time,
                                   .length = int64_t{node.next->time} - node.time};
    RenderItem item;
    item.kind = node.kind;
    item.track = node.track;
    item.rate = kRateWithoutFrames;
    item.frame = ScaleTimeToFrame(Saturate<int32_t>(position.elapsed), kRateWithoutFrames);
    // For a nested clip this is the timeline time to show and not a length: a nested time of 5000
    // with 300 elapsed gives 5300.
    item.span = Saturate<int32_t>(node.nestedTime ? *node.nestedTime + position.elapsed : position.length);
    if (chain) SetEffects(item, node, *chain, position);
    // Comes last because it may replace the frame and rate set above.
    if (node.kind == NodeKind::Clip && !node.nestedTime) SetSource(item, node, position);
    return item;
}

// A span includes both its ends, so two that meet at `time` are both active.
void AppendActiveSpans(ItemList& items, const TimelineNode& head, int32_t time, const TrackEdit& edit) {
    if (!ShowsPictures(head.next)) return;
    for (TimelineNode& node : Linked(head.next)) {
        if (node.tag == NodeTag::TrackEnd || !node.next) break;
        if (node.tag != NodeTag::SpanStart || time < node.time || time > node.next->time) continue;
        const bool isEdited = edit.track != kNoEditTrack && node.track == edit.track;
        // On the edited track the edit's chain replaces that of each span, even when it is null:
        // clips then lose their effects and transitions are not listed.
        const QRV_FILTERS* chain = isEdited ? edit.chain : node.chain;
        const bool isLayer = node.kind == NodeKind::Clip || (node.kind == NodeKind::Transition && chain);
        if (isLayer) items.push_back(MakeItem(node, time, chain));
    }
}

int HighestSourceTrack(const ItemList& items) {
    int highest = INT8_MIN;
    for (const RenderItem& item : items) {
        if (item.kind != NodeKind::Transition) continue;
        highest = std::max({highest, TrackLevel(item.sourceTrackA), TrackLevel(item.sourceTrackB)});
    }
    return highest;
}

ItemList CollectActiveSpans(int32_t time, const Project& project, const TrackEdit& edit) {
    const int trackLimit = edit.node ? TrackLevel(edit.node->track) : kNoTrackLimit;
    ItemList items;
    for (const TimelineNode* head = project.firstTrack; IsTrackHead(head); head = head->nextTrack) {
        // Worked out anew for each track, because a transition just found may need higher ones:
        // with a limit of 2, one on track 2 that mixes tracks 3 and 4 carries the walk on to 4.
        const bool isWanted = TrackLevel(head->track) <= std::max(trackLimit, HighestSourceTrack(items));
        // The first track is taken whatever its level. Stopping here relies on the tracks being
        // linked in rising order.
        if (!isWanted && head != project.firstTrack) break;
        AppendActiveSpans(items, *head, time, edit);
    }
    return items;
}

ActiveItem CloneClip(const ActiveItem& clip) {
    return {.kind = clip.kind,
            .track = clip.track,
            .path = clip.path,
            .sequence = clip.sequence,
            .isUnreadable = clip.isUnreadable,
            .frame = clip.frame,
            .rate = clip.rate,
            .span = clip.span,
            .chain = CloneFilterChain(clip.chain.get()),
            .percent = clip.percent,
            .usesWorkFrames = clip.usesWorkFrames};
}

// Offers `take` the first two clips on the transition's source tracks.
template <class Take>
void ForEachSource(const RenderItem& transition, ItemList& items, Take take) {
    int found = 0;
    for (RenderItem& item : items) {
        const bool isOnSourceTrack = item.track == transition.sourceTrackA || item.track == transition.sourceTrackB;
        if (item.kind == NodeKind::Clip && isOnSourceTrack && found++ < kSourcesOfTransition) take(item);
    }
}

// A clip that a transition mixes is no layer of its own. Two transitions may mix the same clip, so all get their copies
// before any clip goes.
void HandSourcesToTransitions(ItemList& items) {
    for (RenderItem& transition : items) {
        if (transition.kind != NodeKind::Transition) continue;
        ForEachSource(transition, items, [&](const RenderItem& clip) {
            // Two separate tests, so one clip can serve as both sources when the two tracks are
            // the same.
            if (clip.track == transition.sourceTrackA) transition.sourceA = CloneClip(clip);
            if (clip.track == transition.sourceTrackB) transition.sourceB = CloneClip(clip);
        });
    }
    for (const RenderItem& transition : items) {
        if (transition.kind != NodeKind::Transition) continue;
        // Clips are only marked here, because erasing them would upset the loops that are still
        // running over the list.
        ForEachSource(transition, items, [](RenderItem& clip) { clip.kind = NodeKind::None; });
    }
    std::erase_if(items, [](const RenderItem& item) { return item.kind == NodeKind::None; });
}

void DropCoveredItems(ItemList& items) {
    // Nested clips and transitions have no path, so they do not count as covers, and neither does
    // a clip with effects.
    const auto isOpaque = [](const RenderItem& item) { return !item.path.empty() && !item.chain; };
    const auto topmost = std::find_if(items.rbegin(), items.rend(), isOpaque);
    // A reverse iterator's base is one past its element, so prev gives the cover itself: if item 2
    // is the topmost opaque one, items 0 and 1 go and it becomes the bottom layer.
    if (topmost != items.rend()) items.erase(items.begin(), std::prev(topmost.base()));
}

ItemList BuildItemList(int32_t time, const Project& project, const TrackEdit& edit) {
    ItemList items = CollectActiveSpans(time, project, edit);
    HandSourcesToTransitions(items);
    DropCoveredItems(items);
    return items;
}

// An external effect's attachment starts with a description that has "VA" at this offset when it makes a mask.
bool ExternalEffectMakesMask(const void* attachment) {
    constexpr size_t kMaskMarkOffset = 213;
    // The attachment must hold at least 215 bytes, as its size is not checked here.
    return attachment && std::memcmp(static_cast<const char*>(attachment) + kMaskMarkOffset, "VA", 2) == 0;
}

}  // namespace

ItemList BuildActiveItemList(int32_t time, Project& project, const TrackEdit& edit) {
    // Without an edited track the whole edit is ignored, its node and chain included.
    return edit.track == kNoEditTrack ? BuildNestedItemList(time, project) : BuildItemList(time, project, edit);
}

ItemList BuildNestedItemList(int32_t time, Project& project) {
    return BuildItemList(time, project, {});
}

int32_t ScaleTimeToFrame(int32_t milliseconds, float rate) {
    // As a double, 0.001 is a shade too large, so a time that is exactly a frame's start truncates to that frame.
    return Saturate<int32_t>(static_cast<long double>(milliseconds) * 0.001 * rate);
}

bool EffectUsesWorkBuffers(const QRV_FILTERS& effect) {
    // A true answer makes FrameRenderer fill the work frames beforehand and composite the result
    // through the mask.
    switch (effect.code) {
        case EffectCode::Transparency:
        case EffectCode::ScreenAnimation:
        case EffectCode::TitleGenerator:
        case EffectCode::PageEffect:
        case EffectCode::GradientWizard: return true;
        case EffectCode::External: return ExternalEffectMakesMask(effect.attachment);
        default: return false;
    }
}

}  // namespace lumox
