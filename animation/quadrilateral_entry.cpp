/*
 * Checks the arguments of the exported mapper, exchanges corner points with the effect's first
 * keyframe and hands both frames to MapFrameToQuad. The checks come before the first write, so a
 * call refused there leaves the keyframe unchanged.
 */
#include "animation/mapper/quad_mapper.h"
#include "animation/pathanim.h"

namespace lumox {
namespace {

constexpr int16_t kMapped = 0;
constexpr int16_t kNotMapped = -1;

bool IsFrame(void* dib) {
    return dib && DibView(dib).BitCount() == 24;
}

}  // namespace

int16_t QRV_QUADRILATERAL(int16_t, int16_t, int16_t, void* source, void*, void* destination, void*, void*,
                          QRV_FILTERS* effect) {
    if (!IsFrame(source) || !IsFrame(destination) || DibView(source).Height() < 1) return kNotMapped;
    if (!effect || !effect->keyframes || !effect->keyframes->quadParams) return kNotMapped;

    QuadParams& params = *effect->keyframes->quadParams;
    const anim::Quad sourceCorners = anim::CornersOf(DibView(source).GetSize());
    anim::Quad corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        params.SetPoint(i, Point16::Saturated(sourceCorners[i]));
        // For i = 2 the source corner (w, h) is stored in point 2, and point 6 says where it goes.
        corners[i] = params.GetPoint(QuadParams::kFirstDestinationPoint + i);
    }
    // The conversion is unchecked: a `param2` of 1 becomes a Sampling that equals neither
    // enumerator.
    const anim::Sampling sampling{effect->keyframes->param2};
    return GuardExport(kNotMapped, [&] {
        return anim::MapFrameToQuad(DibView(source), DibView(destination), corners, sampling) ? kMapped : kNotMapped;
    });
}

}  // namespace lumox
