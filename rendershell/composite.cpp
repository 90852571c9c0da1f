/*
 * Copies a picture over the output whole, or blends it in byte by byte under a mask.
 */
#include "rendershell/composite.h"

#include <algorithm>
#include <cstring>

#include "rendershell/records/engine_records.h"

namespace lumox {
namespace {

constexpr size_t kPixelBytes = 3;

void BlendRow(const uint8_t* picture, const uint8_t* mask, uint8_t* output, size_t width) {
    for (size_t pixel = 0; pixel < width * kPixelBytes; pixel += kPixelBytes) {
        // The cap keeps the unsigned kMaskOpaque - cover from wrapping below zero.
        const unsigned cover = std::min(mask[pixel], kMaskOpaque);
        for (size_t i = pixel; i < pixel + kPixelBytes; ++i) {
            // Dividing last keeps the ends exact: a cover of 0 returns the output's byte and full
            // cover the picture's.
            output[i] = static_cast<uint8_t>((picture[i] * cover + output[i] * (kMaskOpaque - cover)) / kMaskOpaque);
        }
    }
}

}  // namespace

void CompositeItemFrame(DibView picture, DibView output, std::optional<DibView> mask) {
    if (!mask) {
        std::memcpy(output.Data(), picture.Data(), picture.ByteCount());
        return;
    }
    for (int y = 0; y < picture.Height(); ++y) BlendRow(picture.Row(y), mask->Row(y), output.Row(y), picture.Width());
}

}  // namespace lumox
