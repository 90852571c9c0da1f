// Puts a frame or a cel where a motion path has it at a given time. All frames are 24-bit.
#pragma once

#include <cstdint>

#include "platform/base/dib.h"
#include "rendershell/records/filter_records.h"

namespace lumox::anim {

struct PathMoment {
    float time = 0;        // on the scale of the key times
    int32_t duration = 0;  // of the whole path, in milliseconds
    int16_t framesPerSecond = 0;
};

// From the editing space into a node's own frame, where y grows upward and turn and scale are undone; and back.
Point UntransformCorner(Point corner, float angle, float scale, Point node);
Point TransformCorner(Point corner, float angle, float scale, Point node);

// Stores the screen of that moment in the `quadParams` of the effect's first keyframe, and maps `source` onto it.
// `width` is that of the output, which the screen fits in whole multiples of the editors' 160 pixels.
// False when the path has no segment or the mapping fails.
bool PlaceFrameOnPath(DibView source, DibView destination, const PathMoment& moment, const CPathNode& first,
                      QRV_FILTERS& effect, int width);

// Copies `cel` with its first pixel on the path. False when the path has no segment or, after a message, no cels.
bool PlaceCelOnPath(DibView destination, DibView cel, const PathMoment& moment, const CPathNode& first,
                    const CTextItem* cels, int width);

}  // namespace lumox::anim
