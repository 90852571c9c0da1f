// Turns a cubic edge of a patch into evenly spaced points.
#pragma once

#include <optional>
#include <span>

#include "imaging/global_vector.h"
#include "platform/base/geometry.h"
#include "rendershell/records/quad_params.h"

namespace lumox::warp {

using EdgeSamples = GlobalVector<PointF>;

// `count` points from the start of `edge` to the start of `next`. Where they cannot be spaced evenly by length, they
// stay spaced by the curve's parameter.
EdgeSamples SampleEdge(const QuadEdge& edge, const QuadEdge& next, int count);

// As many points again, at equal distances along the polyline. Nothing when a segment is empty or memory is short.
std::optional<EdgeSamples> RespaceEdge(std::span<const PointF> polyline);

}  // namespace lumox::warp
