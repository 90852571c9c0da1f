#include "motionpath/model/gravity_path.h"

#include <algorithm>
#include <cmath>

#include "motionpath/model/screen.h"
#include "platform/base/numeric.h"

namespace lumox {
namespace {

// A cubic with both control points this far out, as a share of the height, peaks at that height.
constexpr double kVectorPerHeight = 1.3333334;

int RoundHalfUp(double value) {
    return Saturate<int16_t>(std::floor(value + 0.5));
}

// How long the first `count` bounces take, in units of the first.
double SumOfDurations(int count, double damping) {
    const double ratio = std::sqrt(damping);
    return damping == 1 ? count : (std::pow(ratio, count) - 1) / (ratio - 1);
}

// Drops the first bounce that starts and ends at the same key frame, and all after it.
bool DropInstantBounces(std::vector<Bounce>& bounces) {
    const auto instant = std::find_if(bounces.begin() + 1, bounces.end(), [](const Bounce& bounce) {
        return WholePercent(bounce.startTime) == WholePercent(bounce.endTime);
    });
    if (instant == bounces.end()) return false;
    bounces.erase(instant, bounces.end());
    bounces.back().endTime = 1;
    return true;
}

}  // namespace

float BounceTime(int index, float damping, double height) {
    return static_cast<float>(2 * std::sqrt(height) * SumOfDurations(index, damping));
}

std::vector<Bounce> ComputeBouncePoints(const GravitySettings& settings) {
    if (!settings.IsValid()) return {};
    const double height = std::abs(settings.top - settings.bottom);
    const int upward = settings.top < settings.bottom ? -1 : 1;

    // The speed along the ground never changes, so a bounce's share of the way is its share of the time.
    const auto timeOf = [&](int index) {
        return BounceTime(index, settings.damping, height) / BounceTime(settings.bounces, settings.damping, height);
    };
    const auto groundAt = [&](double time) {
        return kFrameArea.TopLeft() +
               Point{RoundHalfUp(settings.left + (settings.right - settings.left) * time), settings.bottom};
    };

    std::vector<Bounce> bounces;
    for (int i = 0; i < settings.bounces; ++i) {
        const int side = settings.reflect || i % 2 == 0 ? upward : -upward;
        const Point vector{0, side * RoundHalfUp(std::pow(settings.damping, i) * height * kVectorPerHeight)};
        bounces.push_back({groundAt(timeOf(i)), groundAt(timeOf(i + 1)), vector, timeOf(i), timeOf(i + 1)});
    }
    return bounces;
}

GravityPath BuildGravityPath(const GravitySettings& settings) {
    std::vector<Bounce> bounces = ComputeBouncePoints(settings);
    if (bounces.empty()) return {};
    GravityPath result{NewFirstNode(bounces.front().start), DropInstantBounces(bounces)};

    CPathNode* node = result.path.get();
    node->in = Point16::Saturated(bounces.front().vector);
    for (const Bounce& bounce : bounces) {
        node->out = Point16::Saturated(bounce.vector);
        node = &InsertNodeAfter(*node, NewPathNode(bounce.end));
        node->in = node->out = node->prev->out;
        node->transform->keyTime = bounce.endTime;
    }
    SetLast(*node);
    for (CPathNode& each : Linked(result.path.get())) ResetScreen(each);
    return result;
}

}  // namespace lumox
