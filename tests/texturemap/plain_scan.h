// The straight-edged scan done the slow and obvious way, walking every path and filling a buffer at every stage, to
// check the fast one against.
#pragma once

#include "tests/imaging/test_image.h"
#include "texturemap/quad_shape.h"

namespace lumox::test {

void PlainScan(const TestImage& source, TestImage& destination, const warp::Corners& corners, bool filtered);

}  // namespace lumox::test
