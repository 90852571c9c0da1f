/*
 * Warps a frame in a single pass when two opposite sides of the target are both vertical or both
 * level, and otherwise in two passes through a halfway figure. In the general case the target is
 * turned about its corner 0 until one edge is square to the frame, drawn into a work frame, turned
 * back and copied to the destination. The work frames share one coordinate system, whose origin is
 * the top left of the area covered by the turned and the unturned corners.
 */
#include "animation/mapper/quad_mapper.h"

#include <algorithm>

#include "animation/mapper/cel_paste.h"
#include "animation/mapper/frame_rotation.h"
#include "animation/mapper/huge_block.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {
namespace {

bool IsVerticalTrapezoid(const Quad& quad) {
    // The last test excludes mirrored and zero-width figures.
    return quad[0].x == quad[3].x && quad[1].x == quad[2].x && quad[0].x < quad[1].x;
}

bool IsHorizontalTrapezoid(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[3].y == quad[2].y && quad[0].y < quad[3].y;
}

Rect United(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Empty unless the frame leaves a fifth of its size to spare.
GlobalBlock AllocWorkFrame(Size size) {
    const uint64_t bytes = DibStride(size.width, 24) * size.height + sizeof(BITMAPINFOHEADER);
    return bytes + bytes / 5 < GetFreeSpace() ? AllocDib(size) : GlobalBlock();
}

// The first pass puts every row of the picture in its place, spread over the columns of `span`; the second moves the
// pixels along their rows.
void MapColumnsThenRows(const FramedTrapezoid& from, DibView between, const Rect& span, const FramedTrapezoid& to,
                        Sampling sampling) {
    if (span.Width() <= 0) return;
    // Has the target's corner rows but upright sides, so one column pass can fill it.
    Quad halfway = to.corners;
    halfway[0].x = halfway[3].x = span.left;
    halfway[1].x = halfway[2].x = span.right;
    MapTrapezoidColumns(from, {between, halfway}, sampling);

    // Both figures have the same corner rows, so band i lies on the same rows in each and the row
    // pass just moves pixels sideways.
    const BandChains source = SplitQuadIntoBands(ScanLines::Rows, halfway);
    const BandChains destination = SplitQuadIntoBands(ScanLines::Rows, to.corners);
    for (size_t i = 0; i < 3; ++i) {
        const auto band = [i](const BandChains& c) {
            return Quad{c.left[i], c.right[i], c.right[i + 1], c.left[i + 1]};
        };
        MapTrapezoidRows({between, band(source)}, {to.frame, band(destination)}, sampling);
    }
}

void MapRowsThenColumns(const FramedTrapezoid& from, DibView between, const Rect& span, const FramedTrapezoid& to,
                        Sampling sampling) {
    if (span.Height() <= 0) return;
    // Keeps the target's corner columns but has a level top and bottom, so one row pass can fill
    // it.
    Quad halfway = to.corners;
    halfway[0].y = halfway[1].y = span.top;
    halfway[2].y = halfway[3].y = span.bottom;
    MapTrapezoidRows(from, {between, halfway}, sampling);

    const BandChains source = SplitQuadIntoBands(ScanLines::Columns, halfway);
    const BandChains destination = SplitQuadIntoBands(ScanLines::Columns, to.corners);
    for (size_t i = 0; i < 3; ++i) {
        const auto band = [i](const BandChains& c) {
            // For a figure that is not mirrored, the right chain is the upper edge here, so it
            // supplies corners 0 and 1 of the band.
            return Quad{c.right[i], c.right[i + 1], c.left[i + 1], c.left[i]};
        };
        MapTrapezoidColumns({between, band(source)}, {to.frame, band(destination)}, sampling);
    }
}

// Turns the quadrilateral until one edge is parallel to an axis, maps onto that in two passes, and turns the result
// back.
bool MapInTwoPasses(const FramedTrapezoid& from, DibView destination, const Quad& corners, Sampling sampling) {
    Point crossing;
    // Crossing edges 0-1 and 2-3 mean a twisted figure: then edge 0-3 is made upright and rows go
    // first. Otherwise edge 0-1 is made level and columns go first.
    const bool rowsFirst =
        IntersectSegments(corners[0], corners[1], corners[2], corners[3], crossing) == Intersection::Crossing;
    Quad turned = corners;
    const double degrees = rowsFirst ? AlignQuadEdge(turned[0], turned[3], turned[1], turned[2], 90)
                                     : AlignQuadEdge(turned[0], turned[1], turned[2], turned[3], 0);

    // Has room for the figure before and after the turn, because `between` later receives the
    // result turned back.
    const Rect area = United(BoundsOf(corners), BoundsOf(turned));
    if (area.IsEmpty()) return true;
    const GlobalBlock between = AllocWorkFrame(area.GetSize());
    const GlobalBlock mapped = between ? AllocWorkFrame(area.GetSize()) : GlobalBlock();
    if (!mapped) {
        ShowMessage("Memory low.");
        return false;
    }

    for (Point& corner : turned) corner = corner - area.TopLeft();
    const Rect span = BoundsOf(corners).Offset(-area.TopLeft());
    (rowsFirst ? MapRowsThenColumns : MapColumnsThenRows)(from, between, span, {mapped, turned}, sampling);

    if (IsTurn(degrees)) {
        const DibView turnedBack(between);
        // `between` still holds the halfway picture, and `RotateFrame` leaves pixels outside the
        // figure alone, so without this they would show around it.
        FillHugeBlock(turnedBack.Bits(), 0, turnedBack.Header().biSizeImage);
        // Corner 0 is the pivot because `AlignQuadEdge` left it in place.
        RotateFrame(degrees, turned[0], mapped, turnedBack);
    }
    // The offset undoes the shift to the area's own coordinates. The whole rectangle is copied,
    // not just the figure.
    CopyFrameAt(IsTurn(degrees) ? between : mapped, destination, area.TopLeft());
    return true;
}

}  // namespace

bool MapFrameToQuad(DibView source, DibView destination, const Quad& corners, Sampling sampling) {
    const FramedTrapezoid whole{source, CornersOf(source.GetSize())};
    if (IsVerticalTrapezoid(corners))
        MapTrapezoidColumns(whole, {destination, corners}, sampling);
    else if (IsHorizontalTrapezoid(corners))
        MapTrapezoidRows(whole, {destination, corners}, sampling);
    else
        return MapInTwoPasses(whole, destination, corners, sampling);
    return true;
}

}  // namespace lumox::anim
