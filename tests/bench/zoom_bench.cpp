// Lanczos-3 from 640x480 to 320x240, on one thread: ours against GraphicsMagick and libswscale.
#include <benchmark/benchmark.h>
#include <magick/api.h>

#include "imaging/zoom_image.h"
#include "tests/imaging/test_image.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace lumox::test {
namespace {

constexpr Size kFrom{640, 480};
constexpr Size kTo{320, 240};

void ZoomOurs(benchmark::State& state) {
    TestImage source = TestImage::Noise(kFrom);
    TestImage destination = TestImage::Filled(kTo);
    const CDibBuffer from = source.Buffer();
    const CDibBuffer to = destination.Buffer();
    while (state.KeepRunning())
        if (ZoomImage(to, from, to.GetRect(), from.GetRect(), ZoomFilter::Lanczos3) != DibResult::Ok)
            state.SkipWithError("ZoomImage failed");
}
BENCHMARK(ZoomOurs)->Unit(benchmark::kMillisecond);

void ZoomGraphicsMagick(benchmark::State& state) {
    // The library has to be initialised before its other calls. The limit below keeps the resize
    // from using several threads.
    InitializeMagick(nullptr);
    SetMagickResourceLimit(ThreadsResource, 1);
    ExceptionInfo exception;
    GetExceptionInfo(&exception);
    const TestImage source = TestImage::Noise(kFrom);
    // Copies the pixels into an image of the library's own. It takes no stride, so the rows must
    // be packed, as they are at 640 * 3 = 1920 bytes. ResizeImage returns a new image each time,
    // so its allocation and release are timed too.
    Image* image = ConstituteImage(kFrom.width, kFrom.height, "BGR", CharPixel, source.View().Bits(), &exception);
    while (state.KeepRunning()) DestroyImage(ResizeImage(image, kTo.width, kTo.height, LanczosFilter, 1.0, &exception));
    DestroyImage(image);
    DestroyExceptionInfo(&exception);
}
BENCHMARK(ZoomGraphicsMagick)->Unit(benchmark::kMillisecond);

// With its set-up, since ours too computes its weights on every call.
void ZoomSwscale(benchmark::State& state) {
    const TestImage source = TestImage::Noise(kFrom);
    const TestImage destination = TestImage::Filled(kTo);
    // libswscale takes up to four planes. Packed BGR fills the first alone, which leaves null
    // pointers and zero strides for the rest.
    const uint8_t* const from[4]{source.View().Bits()};
    uint8_t* const to[4]{destination.View().Bits()};
    const int fromStride[4]{static_cast<int>(source.View().Stride())};
    const int toStride[4]{static_cast<int>(destination.View().Stride())};
    while (state.KeepRunning()) {
        // The extra flags ask for accurate rounding and for colour at full horizontal resolution,
        // which libswscale may otherwise reduce for speed. The null parameters leave its Lanczos
        // filter at the default of three lobes.
        SwsContext* context = sws_getContext(
            kFrom.width, kFrom.height, AV_PIX_FMT_BGR24, kTo.width, kTo.height, AV_PIX_FMT_BGR24,
            SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
        sws_scale(context, from, fromStride, 0, kFrom.height, to, toStride);
        sws_freeContext(context);
    }
}
BENCHMARK(ZoomSwscale)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumox::test
