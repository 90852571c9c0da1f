// The texture mapper: warps a picture onto a quadrilateral, the visible faces of a box, or a patch with cubic edges.
#pragma once

#include <cstdint>

#include "platform/base/module.h"
#include "rendershell/records/quad_params.h"

namespace lumox {

enum class QuadResult : int16_t {
    Ok = 0,           // also when the shape is too thin to draw, or no face is visible
    Failed = 1,       // a null or unusable argument; for a patch, an unusable grid or too little memory
    ScanFailed = -1,  // straight edges: too little memory, or a side that spans more than 10,000 pixels
};

// Maps the whole of `source` into `destination`, whose other pixels stay as they are. Both are packed 24-bit DIBs
// and remain the caller's. The source's corners (0, 0), (w, 0), (w, h) and (0, h), in its own row order, land on the
// shape's corners in turn; those may lie anywhere. For a patch, a grid count of 0 in `params` is replaced by the one
// chosen. What was drawn before a failure stays.
// NOLINTNEXTLINE(bugprone-reserved-identifier): callers bind to this name.
LUMOX_EXPORT QuadResult _QUADRILATER(void* source, void* destination, QuadParams* params, QuadMapMode mode);

}  // namespace lumox
