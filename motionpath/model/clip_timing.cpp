/*
 * Works out when a clip plays and at what source frame rate, turns key times into timeline
 * milliseconds or source frames, and writes times as text. ClipTiming::Of takes its values from
 * the timeline node once; the other members calculate from that copy. Both text formats share one
 * carry of full seconds.
 */
#include "motionpath/model/clip_timing.h"

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "platform/media/avi_info.h"

namespace lumox {
namespace {

constexpr float kNestedFrameRate = 30;

// The order of the tests matters: `sourceInfo` is read as movie information only once the clip is
// known to be a movie.
float SourceFrameRate(const TimelineNode& clip, float stillRate) {
    if (clip.kind == NodeKind::Transition) return kDefaultFrameRate;
    if (clip.nestedTime) return kNestedFrameRate;
    if (!IsMovieClip(clip)) return stillRate;
    const auto* info = static_cast<const AVIFILEINFO*>(clip.sourceInfo);
    if (!info || info->dwRate == 0 || info->dwScale == 0) return kDefaultFrameRate;
    // The rate is a fraction: 30000 over 1001 gives about 29.97.
    return static_cast<float>(static_cast<double>(info->dwRate) / info->dwScale);
}

// A full second of frames is carried.
TimeFields FieldsOf(int seconds, int frames, int framesPerSecond) {
    // Carried before the split, so that it can run on into minutes and hours: 59 seconds and 25
    // frames at 25 a second become one minute.
    if (framesPerSecond > 0 && frames >= framesPerSecond) {
        frames -= framesPerSecond;
        ++seconds;
    }
    return {seconds / 3600, seconds / 60 % 60, seconds % 60, frames};
}

}  // namespace

ClipTiming ClipTiming::Of(const TimelineNode& clip, float stillRate) {
    // A clip with nothing after it ends where it starts, and so has a span of zero.
    return {clip.time, clip.next ? clip.next->time : clip.time, SourceFrameRate(clip, stillRate)};
}

int32_t ClipTiming::Span() const {
    return Saturate<int32_t>(int64_t{end} - start);
}

int32_t ClipTiming::Inside(int64_t time) const {
    // For a clip from 1000 to 3000, 1000 becomes 1001 and 3000 becomes 2999. When both ends
    // coincide, this test comes first and the result is one past them.
    if (time == start) return Saturate<int32_t>(time + 1);
    return Saturate<int32_t>(time == end ? time - 1 : time);
}

int32_t ClipTiming::TimeAt(float keyTime) const {
    return Inside(Saturate<int32_t>(double{keyTime} * Span() + start));
}

int32_t ClipTiming::FramesAt(float keyTime) const {
    // Counted from the clip's start: half of a 2000 ms span at 15 frames a second is 15.
    return Saturate<int32_t>(double{keyTime} * Span() * frameRate / 1000);
}

bool IsMovieClip(const TimelineNode& clip) {
    return !clip.nestedTime && IsVideoFileExt(FieldText(clip.fileExt));
}

std::string FormatTimeCode(int32_t milliseconds, int framesPerSecond) {
    const int seconds = milliseconds / 1000;
    const long double fraction = static_cast<long double>(milliseconds) * 0.001F - seconds;
    // Adding a half rounds to the nearest frame, which may fill the second: 1990 ms at 25 gives 25
    // frames, carried to 00:00:02:00.
    const TimeFields time = FieldsOf(seconds, Saturate<int>(fraction * framesPerSecond + 0.5L), framesPerSecond);
    return Format("%02d:%02d:%02d:%02d", time.hours, time.minutes, time.seconds, time.frames);
}

TimeFields SplitTime(int32_t milliseconds, int framesPerSecond) {
    // MulDiv rounds to the nearest too, and its wide intermediate product cannot overflow.
    return FieldsOf(milliseconds / 1000, MulDiv(milliseconds % 1000, framesPerSecond, 1000), framesPerSecond);
}

std::string FormatTimeCode2(int32_t milliseconds, int framesPerSecond) {
    const TimeFields time = SplitTime(milliseconds, framesPerSecond);
    return Format("%02d.%02d.%02d.%02d.", time.hours, time.minutes, time.seconds, time.frames);
}

}  // namespace lumox
