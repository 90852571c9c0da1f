// The host's project: a stack of tracks with one span each, and what the modules' entries ask to know about it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/media/avi_info.h"
#include "rendershell/records/timeline.h"
#include "standins/host/core/clip_probe.h"
#include "standins/host/core/scratch_folder.h"

namespace lumox::host {

// The nodes that it hands out stay where they are, and may be changed. An effect chain hung on one stays the caller's.
class Timeline {
public:
    // These put a span on a new track above the others, and return its node. A clip starts at 0 and is used whole;
    // with `sequence`, `path` is the first of its images. They throw HostError when the file cannot be read.
    TimelineNode& AddClip(const std::string& path, std::optional<SequenceInfo> sequence = std::nullopt);
    TimelineNode& AddSampleClip();
    // Without a source: for transitions and nested clips.
    TimelineNode& AddSpan(NodeKind kind, int32_t start, int32_t end);

    Project& GetProject() { return m_project; }
    // The span on the top track, which there must be.
    TimelineNode& EditedNode() { return m_tracks.back().span; }
    // These two are those of the topmost clip. The rate is rounded to whole frames a second.
    Size SourceSize() const { return m_sourceSize; }
    int16_t FrameRate() const { return m_project.framesPerSecond; }

private:
    struct Track {
        TimelineNode head;
        TimelineNode span;
        TimelineNode end;
        AVIFILEINFO movie;
        SequenceInfo sequence;
    };

    ScratchFolder m_scratch;
    std::deque<Track> m_tracks;
    Project m_project;
    Size m_sourceSize;
};

}  // namespace lumox::host
