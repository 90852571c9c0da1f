// Small routines on frames and times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/base/dib.h"

namespace lumox {

// The bytes in a row of 8 bits a pixel (not padded) or 24 (padded to four); -1 for any other depth.
int RowBytes(int width, int bitCount);
// The same, but 16 bits a pixel (padded) counts too.
int RowBytesWithHighColor(int width, int bitCount);

// Makes `frame` a 24-bit picture of `size` with the resolution of `model`. The pixels stay as they are.
void InitWorkFrame(DibView frame, const BITMAPINFOHEADER& model, Size size);

inline void HugeMemset(uint8_t* bytes, uint8_t value, size_t count) {
    std::memset(bytes, value, count);
}

// Hours, minutes, seconds and the frame within the second, as in "01:02:03:04".
std::string FormatRenderTime(int32_t milliseconds, float rate);

}  // namespace lumox
