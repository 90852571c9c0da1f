// When a clip plays, and how the animation dialogs write times.
#pragma once

#include <cstdint>
#include <string>

#include "rendershell/records/timeline.h"

namespace lumox {

inline constexpr float kDefaultFrameRate = 15;

// Times are milliseconds on the timeline.
struct ClipTiming {
    int32_t start = 0;
    int32_t end = 0;
    float frameRate = kDefaultFrameRate;  // of the clip's source

    // `stillRate` stands in for the frame rate of a clip that is a picture.
    static ClipTiming Of(const TimelineNode& clip, float stillRate);

    int32_t Span() const;
    // The time, moved off the clip's two ends, where the render shell would not find the clip active.
    int32_t Inside(int64_t time) const;
    // `Inside` the clip, at a key time of 0 to 1.
    int32_t TimeAt(float keyTime) const;
    // The whole frames of the source that have passed at a key time.
    int32_t FramesAt(float keyTime) const;
};

// Whether the clip's pictures come from a movie file of its own.
bool IsMovieClip(const TimelineNode& clip);

// hh:mm:ss:ff
std::string FormatTimeCode(int32_t milliseconds, int framesPerSecond);

struct TimeFields {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
};
TimeFields SplitTime(int32_t milliseconds, int framesPerSecond);
// hh.mm.ss.ff., by `SplitTime`.
std::string FormatTimeCode2(int32_t milliseconds, int framesPerSecond);

}  // namespace lumox
