// The host's timeline, as far as the modules read it. The host makes and frees all of it. Times are milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumox {

struct AVIFILEINFO;
struct QRV_FILTERS;

// With the two interlaced modes each frame is woven from two consecutive files. Any other value means one file a frame.
enum class SequenceMode : int16_t { Progressive = 0, InterlacedA = 3, InterlacedB = 4 };

// A clip made of numbered image files.
struct SequenceInfo {
    SequenceMode mode = SequenceMode::Progressive;
    int16_t fileCount = 0;
    int16_t framesPerSecond = 0;
    std::array<uint8_t, 40> hostData{};
};
static_assert(sizeof(SequenceInfo) == 46);

enum class NodeTag : char { None = 0, TrackHead = 'b', SpanStart = 'f', TrackEnd = 'e' };
enum class NodeKind : char { None = 0, Clip = 'V', Transition = 'X' };

inline constexpr int16_t kClipTypeSequence = 501;

// The head of a track, or one of its nodes. A span lasts from the time of its node to the time of the next.
struct TimelineNode {
    TimelineNode* next = nullptr;
    TimelineNode* nextTrack = nullptr;  // of a head
    QRV_FILTERS* chain = nullptr;       // a transition's first record is the transition itself
    int32_t time = 0;
    int32_t inPoint = 0;  // the part of the source that is used
    int32_t outPoint = 0;
    void* sourceInfo = nullptr;  // a movie's `AVIFILEINFO` or a sequence's `SequenceInfo`
    char fileName[9] = {};       // without its extension
    char fileExt[4] = {};        // with its dot; not terminated when full
    char fileDir[82] = {};       // goes directly in front of the name
    uint8_t sourceTrackA = 0;    // of a transition
    uint8_t sourceTrackB = 0;
    NodeTag tag = NodeTag::None;
    NodeKind kind = NodeKind::None;
    uint8_t track = 0;
    int32_t* nestedTime = nullptr;  // set when the clip shows the timeline itself, from that time on
    int16_t clipType = 0;
};

struct Project {
    TimelineNode* firstTrack = nullptr;  // the lowest
    int16_t framesPerSecond = 0;
};

// The path of the clip's file.
std::string ClipPath(const TimelineNode& node);

// These look at the first four characters, in any case.
bool IsVideoFileExt(std::string_view extension);
bool IsStillImageExt(std::string_view extension);
bool IsWaveFileExt(std::string_view extension);

}  // namespace lumox
