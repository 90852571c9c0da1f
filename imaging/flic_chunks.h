// Decodes the chunks that a frame of an FLI or FLC animation consists of.
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/dib.h"

namespace lumox {

enum class FlicChunk : uint16_t {
    Color256 = 4,
    DeltaFlc = 7,
    Color64 = 11,
    DeltaFli = 12,
    Black = 13,
    ByteRun = 15,
    Copy = 16,
};

// Applies a frame's data to `image`, whose row 0 is the top line. Whatever the data says, nothing outside it is read
// and nothing outside the image written; chunks of other types are skipped. False when the last chunk ran out of data.
bool DecodeChunks(std::span<const uint8_t> frameData, int chunkCount, DibView image);

}  // namespace lumox
