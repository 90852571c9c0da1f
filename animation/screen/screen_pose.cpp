/*
 * Works out how the screen stands at a node or between two nodes, and writes that as parameters
 * for the texture mapper. PoseAt fills both the corners, used for straight and cubic edges, and
 * the position, rotation and scale, used for the box. FillMappingRecord picks one of these by edge
 * mode. Coordinates grow downward until MappedPosition and MappedVector flip them on the way into
 * the record.
 */
#include "animation/screen/screen_pose.h"

#include <cmath>

#include "animation/screen/screen_patch.h"
#include "platform/base/numeric.h"

namespace lumox::anim {
namespace {

// It serves as both the eye's distance and the magnification, so a point at rotated depth 0 keeps
// its size. In an unturned, unscaled box at the centre, a front vertex 20 across has depth 80 and
// lands at 20 * 100 / 80 = 25, a back one at 2000 / 120 = 16.
constexpr int kEyeDistance = 100;

// In the texture mapper's order.
constexpr std::array<Vector3, 8> kBoxVertices{{
    {-20, 20, -20},
    {20, 20, -20},
    {20, -20, -20},
    {-20, -20, -20},
    {-20, 20, 20},
    {20, 20, 20},
    {20, -20, 20},
    {-20, -20, 20},
}};

float Blend(float from, float to, float progress) {
    return from + (to - from) * progress;
}

Vector3 Blend(const Vector3& from, const Vector3& to, float progress) {
    return {Blend(from.x, to.x, progress), Blend(from.y, to.y, progress), Blend(from.z, to.z, progress)};
}

Point16 Truncated(PointF point) {
    return {Saturate<int16_t>(point.x), Saturate<int16_t>(point.y)};
}

// Each scale acts on its own axis alone, and only in the term of that axis.
Point ProjectBoxVertex(const ScreenPose& pose, const Vector3& vertex) {
    const double cx = std::cos(double{pose.rotation.x}), sx = std::sin(double{pose.rotation.x});
    const double cy = std::cos(double{pose.rotation.y}), sy = std::sin(double{pose.rotation.y});
    const double cz = std::cos(double{pose.rotation.z}), sz = std::sin(double{pose.rotation.z});
    const auto [x, y, z] = vertex;
    constexpr Point kEye = kEditArea.Center();

    // Offsets are measured from the centre of the editing area, where the eye is, and are cut to
    // 16 bits before the perspective division.
    const int across = Saturate<int16_t>(cy * cz * (x * pose.scale.x) + (sx * sy * cz - cx * sz) * y +
                                         (cx * sy * cz + sx * sz) * z + pose.position.x - kEye.x);
    const int down = Saturate<int16_t>(sz * cy * x + (cx * cz + sx * sy * sz) * (y * pose.scale.y) +
                                       (cx * sy * sz - sx * cz) * z + pose.position.y - kEye.y);
    const int depth = Saturate<int16_t>(-x * sy + y * sx * cy + cx * cy * (z * pose.scale.z)) + kEyeDistance;
    // A vertex level with the eye has depth 0 and would divide by zero.
    const int divisor = depth != 0 ? depth : 1;
    return kEye + Point{across * kEyeDistance / divisor, down * kEyeDistance / divisor};
}

// The mapper's y grows upward.
Point16 MappedPosition(Point point) {
    return Point16::Saturated({point.x, kEditArea.bottom - point.y});
}

Point16 MappedVector(Point vector) {
    // A vector is a difference of two points, so its sign flips but the height of the area is not
    // added.
    return Point16::Saturated({vector.x, -vector.y});
}

QuadParams QuadrilateralParams(const Screen& screen) {
    const auto [width, height] = kEditArea.GetSize();
    // Since y grows upward here, (0, 0) is the lower left corner, which matches the first entry of
    // kMappedCorners.
    const std::array<Point, 4> whole{{{0, 0}, {width, 0}, {width, height}, {0, height}}};
    QuadParams params;
    for (size_t i = 0; i < whole.size(); ++i) {
        params.SetPoint(i, Point16::Saturated(whole[i]));
        params.SetPoint(QuadParams::kFirstDestinationPoint + i, MappedPosition(screen[kMappedCorners[i]].position));
    }
    return params;
}

QuadParams PatchParams(const Screen& screen) {
    QuadParams params;
    size_t index = 0;
    for (const auto& [start, back, forward] : PatchOf(screen)) {
        // PatchOf already lists the edges in the mapper's order, so a running index is enough.
        params.SetEdge(index++, {MappedPosition(start), MappedVector(back), MappedVector(forward)});
    }
    return params;
}

QuadParams BoxParams(const ScreenPose& pose) {
    QuadParams params;
    size_t index = 0;
    for (const Point vertex : ProjectBox(pose)) params.SetPoint(index++, MappedPosition(vertex));
    return params;
}

}  // namespace

ScreenPose PoseAt(const CPathNode& node) {
    // The origin keeps its default, so the corners are taken over unchanged in editing space.
    return {node.corners, PointF::From(node.position), node.transform->rotation, node.transform->scale};
}

ScreenPose PoseAt(const PathSample& moment) {
    const CPathNode& from = *moment.from;
    const CPathNode& to = *moment.to;
    ScreenPose pose{.position = moment.position,
                    .rotation = Blend(from.transform->rotation, to.transform->rotation, moment.progress),
                    .scale = Blend(from.transform->scale, to.transform->scale, moment.progress),
                    .origin = kFrameArea.TopLeft()};

    const auto place = [&](Point atStart, Point atEnd) {
        // Both ends are freed of their own node's turn, blended, and turned by the blended angle.
        // For nodes at 0 and 180 degrees with a corner at (10, 0) and (-10, 0) from the position,
        // both ends become (10, 0), and the halfway corner stays 10 away. A plain blend would put
        // it on the position itself.
        const PointF start = UnrotatePointF(atStart, from);
        const PointF blend = start + (UnrotatePointF(atEnd, to) - start) * moment.progress;
        return RotatePointF(blend, pose.rotation.z, pose.position);
    };
    for (size_t k = 0; k < pose.corners.size(); ++k) {
        const Point start = from.corners[k].position;
        const Point end = to.corners[k].position;
        const PointF position = place(start, end);
        // A vector is blended by placing its tip and subtracting the placed corner, so it turns
        // with the screen. The origin would cancel out and is left aside, and the unrounded corner
        // is used so that its rounding does not enter the vector.
        pose.corners[k] = {Truncated(position - PointF::From(pose.origin)),
                           Truncated(place(start + from.corners[k].vec1, end + to.corners[k].vec1) - position),
                           Truncated(place(start + from.corners[k].vec2, end + to.corners[k].vec2) - position)};
    }
    return pose;
}

std::array<Point, 8> ProjectBox(const ScreenPose& pose) {
    std::array<Point, 8> points;
    // The origin comes off after the projection, because the perspective is centred on the editing
    // area, not on the output frame.
    for (size_t i = 0; i < points.size(); ++i) points[i] = ProjectBoxVertex(pose, kBoxVertices[i]) - pose.origin;
    return points;
}

QuadParams FillMappingRecord(const ScreenPose& pose, EdgeMode mode) {
    if (mode == EdgeMode::Lines) return QuadrilateralParams(pose.corners);
    return mode == EdgeMode::Curve ? PatchParams(pose.corners) : BoxParams(pose);
}

}  // namespace lumox::anim
