// Maps between two small images, with the mode and the parameter block taken from the input.
#include <cstdint>

#include "platform/base/byte_reader.h"
#include "platform/base/dib.h"
#include "texturemap/patch_mapping.h"
#include "texturemap/quadwarp.h"

namespace lumox {
namespace {

GlobalBlock SmallImage(ByteReader& in) {
    return AllocDib({in.U8() % 48 + 1, in.U8() % 48 + 1});
}

// A patch costs time for each grid point, and under the sanitizers the largest grids take a minute.
bool IsSlowPatch(const QuadParams& params) {
    const auto chosen = [&](int count) { return count == 0 ? warp::EstimatePatchGrid(params) : count; };
    const int columns = chosen(params.GetGrid().x);
    const int rows = chosen(params.GetGrid().y);
    return columns <= INT16_MAX && rows <= INT16_MAX && columns > 0 && columns * rows > 500'000;
}

void Map(ByteReader in) {
    const auto mode = static_cast<QuadMapMode>(in.U8() % 8 - 1);
    const GlobalBlock source = SmallImage(in);
    const GlobalBlock destination = SmallImage(in);
    // Most random words lie far outside the images, so the input also says how much to shrink them.
    const int shift = in.U8() % 12;
    QuadParams params;
    for (int16_t& word : params.words) word = static_cast<int16_t>(in.I16() >> shift);
    if (mode < QuadMapMode::Patch || !IsSlowPatch(params))
        _QUADRILATER(source.Data(), destination.Data(), &params, mode);
}

}  // namespace
}  // namespace lumox

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumox::Map(lumox::ByteReader({data, size}));
    return 0;
}
