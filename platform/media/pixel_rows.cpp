#include "platform/media/pixel_rows.h"

// Pixels of three bytes need a byte shuffle, which the oldest x86-64 processors lack; the loader picks the version.
// It does so before it could serve the calls that a fuzzer's coverage counting would put into that choice.
#if defined(__x86_64__) && !defined(LUMOX_FUZZ)
#define LUMOX_ALSO_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define LUMOX_ALSO_AVX2
#endif

namespace lumox::media {
namespace {

LUMOX_ALSO_AVX2 void Widen(const uint8_t* __restrict source, uint8_t* __restrict target, size_t width) {
    for (size_t x = 0; x < width; ++x) {
        const uint8_t low = source[2 * x];
        const uint8_t high = source[2 * x + 1];
        target[3 * x] = static_cast<uint8_t>(low << 3);
        target[3 * x + 1] = static_cast<uint8_t>(high << 6 | (low & 0xE0) >> 2);
        target[3 * x + 2] = static_cast<uint8_t>((high & 0x7C) << 1);
    }
}

LUMOX_ALSO_AVX2 void Swap(const uint8_t* __restrict source, uint8_t* __restrict target, size_t width) {
    for (size_t x = 0; x < width; ++x) {
        target[3 * x] = source[3 * x + 2];
        target[3 * x + 1] = source[3 * x + 1];
        target[3 * x + 2] = source[3 * x];
    }
}

}  // namespace

void Convert555To24(const uint8_t* source, uint8_t* target, size_t width) {
    Widen(source, target, width);
}

void ConvertRgbTo24(const uint8_t* source, uint8_t* target, size_t width) {
    Swap(source, target, width);
}

}  // namespace lumox::media
