/*
 * Draws a screen's edges as straight lines, curves or a projected box, depending on the edge mode.
 * DrawScreenQuad builds the node's pose, has DrawScreenOutline draw it, and then marks on top what
 * can be dragged. Pens are changed under a saved device state, so the caller's pen comes back
 * afterwards.
 */
#include "animation/screen/screen_drawing.h"

#include "animation/screen/screen_patch.h"
#include "motionpath/path_drawing.h"

namespace lumox::anim {
namespace {

constexpr COLORREF kFrontFaceColor = RGB(0, 255, 128);

void DrawStraightQuad(CDC& dc, const Screen& screen) {
    // The remainder leads from the last corner back to the first and closes the outline.
    for (size_t k = 0; k < screen.size(); ++k) dc.Line(screen[k].position, screen[(k + 1) % screen.size()].position);
}

void DrawPatchOutline(CDC& dc, const Patch& patch) {
    const Point grid = EstimatePatchGrid(patch);
    for (size_t k = 0; k < patch.size(); ++k) {
        const int steps = k % 2 == 0 ? grid.x : grid.y;
        // Opposite edges share a step count, rounded up to a multiple of 4: 10 steps become 12.
        DrawBezier(dc, EdgeCurve(patch[k], patch[(k + 1) % patch.size()]), (steps + 3) / 4 * 4);
    }
}

void DrawBox(CDC& dc, const std::array<Point, 8>& p) {
    // The back face and the joining edges come first, so that the front face's colour wins where
    // lines cross.
    dc.Polyline({p[4], p[5], p[6], p[7], p[4]});
    for (size_t front = 0; front < 4; ++front) dc.Line(p[front], p[front + 4]);
    dc.SetPen({kFrontFaceColor});
    dc.Polyline({p[0], p[1], p[2], p[3], p[0]});
}

void DrawGrip(CDC& dc, Point center) {
    dc.FillRect(SquareAround(center, kGripHalfSide), kMagenta);
}

}  // namespace

void DrawScreenOutline(CDC& dc, const ScreenPose& pose, EdgeMode mode) {
    const CDC::SavedState saved(dc);
    dc.SetPen({kMagenta});
    switch (mode) {
        case EdgeMode::Lines: DrawStraightQuad(dc, pose.corners); break;
        case EdgeMode::Curve: DrawPatchOutline(dc, PatchOf(pose.corners)); break;
        case EdgeMode::Face: DrawBox(dc, ProjectBox(pose)); break;
    }
}

void DrawScreenQuad(CDC& dc, const CPathNode& node, EdgeMode mode) {
    DrawScreenOutline(dc, PoseAt(node), mode);
    // A box is projected from position, rotation and scale and ignores the corners, so it gets no
    // grips.
    if (mode == EdgeMode::Face) return;

    const CDC::SavedState saved(dc);
    dc.SetPen({kWhite});
    for (const CQuadCorner& corner : node.corners) {
        if (mode == EdgeMode::Curve) {
            for (const Point handle : {HandleOf(corner, corner.vec1), HandleOf(corner, corner.vec2)}) {
                dc.Line(corner.position, handle);
                DrawGrip(dc, handle);
            }
        }
        DrawGrip(dc, corner.position);
    }
}

}  // namespace lumox::anim
