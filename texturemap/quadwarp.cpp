/*
 * Checks both bitmaps and the parameters before any drawing, then picks the patch or the
 * straight-edged mapping by comparing the mode with `Patch`.
 */
#include "texturemap/quadwarp.h"

#include <algorithm>

#include "platform/base/dib.h"
#include "texturemap/patch_mapping.h"
#include "texturemap/quad_mapping.h"

namespace lumox {
namespace {

bool IsUsable(DibView dib) {
    return dib.Data() && dib.BitCount() == 24 && std::min(dib.Width(), dib.Height()) > 0 &&
           std::max(dib.Width(), dib.Height()) <= kMaxDibExtent;
}

}  // namespace

QuadResult _QUADRILATER(void* source, void* destination, QuadParams* params, QuadMapMode mode) {
    const DibView from(source);
    const DibView to(destination);
    if (!IsUsable(from) || !IsUsable(to) || !params) return QuadResult::Failed;
    // This relies on the order of the modes. The two branches differ in their fallback result: a
    // patch short of memory reports `Failed`, straight edges `ScanFailed`.
    if (mode >= QuadMapMode::Patch)
        return GuardExport(QuadResult::Failed, [&] { return warp::MapPatch(from, to, *params); });
    return GuardExport(QuadResult::ScanFailed, [&] { return warp::MapQuadOrBox(from, to, *params, mode); });
}

}  // namespace lumox
