/*
 * Builds the project as linked nodes that live inside the tracks: each head leads to its span, the
 * span to the end, and the head to the next track's head. AddClip shortens, checks and probes a
 * path before it calls AddSpan, so a clip that is refused adds no track. The nodes point at each
 * other and at source facts in their track, which works because a deque leaves its elements in
 * place when it grows at the end.
 */
#include "standins/host/core/timeline.h"

#include <algorithm>

#include "platform/base/file.h"
#include "standins/host/core/clip_path.h"
#include "standins/host/core/host_error.h"
#include "standins/host/core/sample_clip.h"

namespace lumox::host {
namespace {

constexpr size_t kMaxTracks = INT8_MAX;
constexpr size_t kExtensionLength = sizeof(TimelineNode::fileExt);
constexpr size_t kMaxNameLength = sizeof(TimelineNode::fileName) - 1;
// Any path of this length fits a node, however short the file's name is.
constexpr size_t kMaxPathLength = sizeof(TimelineNode::fileDir) - 1 + kExtensionLength;

bool IsClipExtension(std::string_view extension) {
    return extension.size() == kExtensionLength && (IsVideoFileExt(extension) || IsStillImageExt(extension));
}

// The folder goes directly in front of the name, so it can take the start of a name that is too long.
void StorePath(TimelineNode& node, std::string_view path) {
    const std::string_view stem = path.substr(0, path.size() - kExtensionLength);
    // A name that is too long keeps its last bytes, and its start ends up at the end of fileDir;
    // folder, name and extension in a row still spell the path. No terminators are written, so the
    // node's text must be zero beforehand.
    const size_t nameStart = stem.size() - std::min(FileNameOf(stem).size(), kMaxNameLength);
    std::ranges::copy(stem.substr(0, nameStart), node.fileDir);
    std::ranges::copy(stem.substr(nameStart), node.fileName);
    std::ranges::copy(path.substr(stem.size()), node.fileExt);
}

}  // namespace

TimelineNode& Timeline::AddClip(const std::string& path, std::optional<SequenceInfo> sequence) {
    if (!FileExists(path)) throw HostError("no such file: " + path);
    const std::string shortPath = ShortClipPath(m_scratch, path, sequence, kMaxPathLength);
    if (!IsClipExtension(ExtensionOf(shortPath))) throw HostError("not a kind of clip that can be rendered: " + path);
    const std::optional<ClipFacts> facts = ProbeClip(shortPath, sequence);
    if (!facts) throw HostError((sequence ? "cannot read numbered images from " : "cannot read ") + path);

    TimelineNode& node = AddSpan(NodeKind::Clip, 0, facts->duration);
    Track& track = m_tracks.back();
    StorePath(node, shortPath);
    node.outPoint = facts->duration;
    if (facts->movie) {
        // The node holds only a pointer, and `facts` ends with this call, so the track keeps a
        // copy.
        track.movie = *facts->movie;
        node.sourceInfo = &track.movie;
    } else if (sequence) {
        track.sequence = *sequence;
        node.sourceInfo = &track.sequence;
        node.clipType = kClipTypeSequence;
    }
    m_sourceSize = facts->size;
    m_project.framesPerSecond = facts->frameRate;
    return node;
}

TimelineNode& Timeline::AddSampleClip() {
    const std::string path = m_scratch.PathOf("sample.avi");
    WriteSampleClip(path);
    return AddClip(path);
}

TimelineNode& Timeline::AddSpan(NodeKind kind, int32_t start, int32_t end) {
    if (m_tracks.size() == kMaxTracks) throw HostError("too many clips");
    const auto number = static_cast<uint8_t>(m_tracks.size());
    // Taken before the new track is added, while back() is still the track below. Afterwards it
    // would be the new one, which would then link to itself.
    TimelineNode*& link = m_tracks.empty() ? m_project.firstTrack : m_tracks.back().head.nextTrack;
    Track& track = m_tracks.emplace_back();
    track.head = {.next = &track.span, .tag = NodeTag::TrackHead, .kind = kind, .track = number};
    track.span = {.next = &track.end, .time = start, .tag = NodeTag::SpanStart, .kind = kind, .track = number};
    track.end = {.time = end, .tag = NodeTag::TrackEnd, .kind = kind, .track = number};
    link = &track.head;
    return track.span;
}

}  // namespace lumox::host
