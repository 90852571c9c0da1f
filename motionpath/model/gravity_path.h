// The path of something that bounces along the ground, each arc lower and shorter than the one before.
#pragma once

#include <cstdint>
#include <vector>

#include "rendershell/records/path_records.h"

namespace lumox {

// The bounces run from `left` to `right` on the ground line `bottom`, and the first reaches `top`. All four are
// relative to the output frame.
struct GravitySettings {
    float damping = 0.5;  // the share of its height that the next bounce keeps: above 0, at most 1
    int16_t bounces = 5;
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 160;
    int16_t bottom = 120;
    bool reflect = true;  // without it, every second arc lies beyond the ground line

    bool IsValid() const { return bounces > 0 && left != right && top != bottom && damping > 0 && damping <= 1; }
};

// One arc. Its two control vectors are the same.
struct Bounce {
    Point start;
    Point end;
    Point vector;
    float startTime = 0;  // 0 to 1
    float endTime = 0;
};

// When bounce `index` starts, for a unit mass in unit gravity.
float BounceTime(int index, float damping, double height);

// In the editing space. There are none for settings that are not valid.
std::vector<Bounce> ComputeBouncePoints(const GravitySettings& settings);

struct GravityPath {
    MotionPathPtr path;    // null for settings that are not valid; the times in its header are the caller's to set
    bool reduced = false;  // the last bounces were too short for key frames of their own, and were left out
};
GravityPath BuildGravityPath(const GravitySettings& settings);

}  // namespace lumox
