// The one-dimensional resampling passes from which every warp is built. Frames are 24-bit, and y counts rows as they
// are stored. A pass writes only inside its destination, and draws nothing when a frame is empty.
#pragma once

#include <cstdint>
#include <vector>

#include "animation/mapper/quad_geometry.h"
#include "platform/base/dib.h"

namespace lumox::anim {

// With any other value a pass draws nothing. These are not the numbers of `QuadMapMode`.
enum class Sampling : int16_t { Nearest = 0, Bilinear = 2 };

struct EdgeSample {
    float x = 0;
    float y = 0;
};

// `count` evenly spaced points from `from` on, stopping one step short of `to`.
std::vector<EdgeSample> BuildEdgeTable(int count, Point from, Point to);

// A trapezoid in a frame.
struct FramedTrapezoid {
    DibView frame;
    Quad corners;
};

// For trapezoids whose edges 0-3 and 1-2 are vertical: each column of `to` is a column of `from`, stretched.
void MapTrapezoidColumns(const FramedTrapezoid& from, const FramedTrapezoid& to, Sampling sampling);
// For trapezoids whose edges 0-1 and 3-2 are horizontal: each row of `to` is a row of `from`, stretched.
void MapTrapezoidRows(const FramedTrapezoid& from, const FramedTrapezoid& to, Sampling sampling);

}  // namespace lumox::anim
