/*
 * Finds the part of a motion path that a moment falls in and puts a picture there. Both placers
 * take their segment from SegmentAt and convert their points with ToOutput. The frame placer
 * blends the corners of the segment's two nodes, writes them into the first keyframe's
 * `quadParams` and calls QRV_QUADRILATERAL, which reads them from there. The cel placer walks the
 * Bezier curve instead and uses only a position, without turn or scale.
 */
#include "animation/path_placement.h"

#include <algorithm>
#include <cmath>

#include "animation/mapper/cel_paste.h"
#include "animation/pathanim.h"
#include "motionpath/model/bezier.h"
#include "motionpath/model/path.h"
#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {
namespace {

struct Segment {
    const CPathNode& from;
    const CPathNode& to;
    int steps;  // its length in frames
    int step;   // the frame of the moment, counted from the start of the segment
};

// The last key time, and any later one, belongs to the last segment.
Segment SegmentAt(const PathMoment& moment, const CPathNode& first) {
    // Needs a second node, which both callers check for. With keys at 0, 0.5 and 1, a time of 0.5
    // moves past the second node, so the segment from 0.5 to 1 is chosen.
    const CPathNode* to = first.next;
    while (to->next && to->transform->keyTime <= moment.time) to = to->next;
    const auto frames = [&](double time) {
        // Half of a path of 2000 ms at 30 frames a second is 0.5 * 2000 * 30 / 1000 = 30 frames.
        return Saturate<int16_t>(time * moment.duration * moment.framesPerSecond / 1000);
    };
    const float start = to->prev->transform->keyTime;
    return {*to->prev, *to, frames(to->transform->keyTime - start), frames(moment.time) - frames(start)};
}

Point Truncated(double x, double y) {
    return {Saturate<int16_t>(x), Saturate<int16_t>(y)};
}

Point Turned(Point point, double angle) {
    return Truncated(std::cos(angle) * point.x - std::sin(angle) * point.y,
                     std::sin(angle) * point.x + std::cos(angle) * point.y);
}

// The segment's first frame shows `start`, and its last `end`.
template <class Number>
Number Between(const Segment& segment, Number start, Number end) {
    // One step would make `last` zero, and the division below needs it to be at least 1.
    if (segment.steps <= 1) return start;
    const int last = segment.steps - 1;
    // With 11 steps `last` is 10, and step 6 gives 5, which is halfway. The clamp also catches a
    // moment before the first key, where `step` is negative, or after the last.
    const int done = std::clamp(segment.step - 1, 0, last);
    return start + static_cast<Number>(done) * (end - start) / static_cast<Number>(last);
}

Point CornerAt(const Segment& segment, size_t corner) {
    const auto own = [corner](const CPathNode& node) {
        return UntransformCorner(node.corners[corner].position, node.transform->rotation.z, node.transform->scale.z,
                                 node.position);
    };
    // Corners are blended with each node's turn and scale undone, and turn and scale are blended
    // separately. A corner that only turns thus swings round the node instead of cutting straight
    // across.
    const Point start = own(segment.from);
    const Point end = own(segment.to);
    const CTransformRecord& from = *segment.from.transform;
    const CTransformRecord& to = *segment.to.transform;
    return TransformCorner({Saturate<int16_t>(Between<int64_t>(segment, start.x, end.x)),
                            Saturate<int16_t>(Between<int64_t>(segment, start.y, end.y))},
                           Between(segment, from.rotation.z, to.rotation.z), Between(segment, from.scale.z, to.scale.z),
                           segment.from.position);
}

// From the editing space to the stored rows of an output frame.
Point ToOutput(double x, double y, int outputWidth) {
    // A whole-number division: a width of 320 gives 2, and so does 400.
    const int factor = outputWidth / kFrameArea.Width();
    return Truncated((x - kFrameArea.left) * factor, (kFrameArea.bottom - y) * factor);
}

}  // namespace

// With the node at (80, 60), scale 2 and no turn, corner (100, 50) becomes (10, 5), and
// TransformCorner takes it back. Intermediate points are whole numbers, so an odd offset such as 5
// does not survive the round trip exactly.
Point UntransformCorner(Point corner, float angle, float scale, Point node) {
    const double divisor = IsNearZero(scale) ? 1 : scale;
    return Turned(Truncated((corner.x - node.x) / divisor, (node.y - corner.y) / divisor), -angle);
}

Point TransformCorner(Point corner, float angle, float scale, Point node) {
    const Point turned = Turned(Truncated(corner.x * double{scale}, corner.y * double{scale}), angle);
    return {node.x + turned.x, node.y - turned.y};
}

bool PlaceFrameOnPath(DibView source, DibView destination, const PathMoment& moment, const CPathNode& first,
                      QRV_FILTERS& effect, int width) {
    if (!first.next || !effect.keyframes || !effect.keyframes->quadParams) return false;
    const Segment segment = SegmentAt(moment, first);
    // Corner 0, the upper left, goes to point 4 + 3 = 7, and corner 1, the lower left, to point 4.
    for (size_t corner = 0; corner < first.corners.size(); ++corner) {
        // The mapper starts at the lower left corner, one after the screen's first.
        const size_t point = QuadParams::kFirstDestinationPoint + (corner + 3) % 4;
        const Point place = CornerAt(segment, corner);
        effect.keyframes->quadParams->SetPoint(point, Point16::Saturated(ToOutput(place.x, place.y, width)));
    }
    return QRV_QUADRILATERAL(0, 0, 0, source.Data(), nullptr, destination.Data(), nullptr, nullptr, &effect) == 0;
}

bool PlaceCelOnPath(DibView destination, DibView cel, const PathMoment& moment, const CPathNode& first,
                    const CTextItem* cels, int width) {
    if (!cels) ShowMessage("No bitmap attached!");
    if (!cels || !first.next) return false;
    const Segment segment = SegmentAt(moment, first);
    const int steps = std::max(segment.steps, 1);
    BezierStepper curve(SegmentBetween(segment.from, segment.to), steps);
    // With 10 steps, step 4 advances the curve 5 times, and step 9 or any later one 10 times.
    for (int i = 0; i < std::min(segment.step + 1, steps); ++i) curve.Step();
    CopyFrameAt(cel, destination, ToOutput(curve.Position().x, curve.Position().y, width));
    return true;
}

}  // namespace lumox::anim
