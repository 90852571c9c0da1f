/*
 * Draws one quadrilateral, or the faces of a box that pass a turn test, by passing four corners at
 * a time to `RasterizeQuad`. The corners are looked up by index in the parameters, so neighbouring
 * faces share the same points. Faces are drawn in table order with no sorting by depth, and a
 * later one overwrites an earlier one where they overlap.
 */
#include "texturemap/quad_mapping.h"

#include <array>

#include "texturemap/plane_geometry.h"
#include "texturemap/quad_scan.h"

namespace lumox::warp {
namespace {

using PointIndices = std::array<size_t, 4>;

struct BoxFace {
    PointIndices corners;
    // The face is visible when the turn from the edge `origin`-`first` to the edge `origin`-`second` is to the left.
    size_t origin, first, second;
};

constexpr PointIndices kQuadCorners{4, 5, 6, 7};
// The order of `corners` fixes how the picture lies on a face, since source corners are matched to
// them in turn. The turn test has its own indices, which need not start at the first corner, as in
// the last row.
constexpr std::array<BoxFace, 6> kBoxFaces{{
    {{0, 1, 2, 3}, 0, 1, 3},
    {{1, 5, 6, 2}, 1, 5, 2},
    {{5, 4, 7, 6}, 5, 4, 6},
    {{4, 0, 3, 7}, 4, 0, 7},
    {{3, 2, 6, 7}, 3, 2, 7},
    {{0, 1, 5, 4}, 1, 0, 5},
}};

Corners CornersOf(const QuadParams& params, const PointIndices& at) {
    return {params.GetPoint(at[0]), params.GetPoint(at[1]), params.GetPoint(at[2]), params.GetPoint(at[3])};
}

bool FaceVisible(const QuadParams& params, const BoxFace& face) {
    const Point origin = params.GetPoint(face.origin);
    // With the origin at (0, 0), edges to (10, 0) and (0, 10) give 100 and the face is drawn;
    // exchanged they give -100. A face seen edge-on gives 0 and is skipped.
    return Cross(Point(params.GetPoint(face.first)) - origin, Point(params.GetPoint(face.second)) - origin) > 1;
}

}  // namespace

QuadResult MapQuadOrBox(DibView source, DibView destination, const QuadParams& params, QuadMapMode mode) {
    const bool filtered = mode == QuadMapMode::QuadFiltered || mode == QuadMapMode::BoxFiltered;
    const auto draw = [&](const PointIndices& corners) {
        return RasterizeQuad(source, destination, CornersOf(params, corners),
                             filtered ? Sampling::Filtered : Sampling::Nearest);
    };
    if (mode < QuadMapMode::BoxNearest) return draw(kQuadCorners);

    QuadResult result = QuadResult::Ok;
    for (const BoxFace& face : kBoxFaces) {
        if (!FaceVisible(params, face)) continue;
        const QuadResult ofFace = draw(face.corners);
        if (result == QuadResult::Ok) result = ofFace;
    }
    return result;
}

}  // namespace lumox::warp
