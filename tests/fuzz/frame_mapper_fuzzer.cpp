// Maps small frames onto any corners.
#include "animation/mapper/quad_mapper.h"
#include "platform/base/byte_reader.h"
#include "platform/base/user_hooks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumox;
    SetUserHooks({.showMessage = [](std::string_view) {}});
    ByteReader input({data, size});
    const auto frame = [&] { return AllocDib({1 + input.U8() % 40, 1 + input.U8() % 40}); };
    const GlobalBlock source = frame();
    const GlobalBlock destination = frame();
    const auto sampling = static_cast<anim::Sampling>(input.U8() % 3);

    const bool wide = input.U8() % 4 == 0;
    anim::Quad corners;
    for (Point& corner : corners) corner = wide ? Point{input.I16(), input.I16()} : Point{input.I8(), input.I8()};

    // Work frames of many megabytes only take time, so a large figure is treated as if memory were short.
    const Rect bounds = anim::BoundsOf(corners);
    InjectGlobalAllocFailure(bounds.Width() + bounds.Height() > 1000 ? 0 : -1);
    anim::MapFrameToQuad(source, destination, corners, sampling);
    InjectGlobalAllocFailure(-1);
    return 0;
}
