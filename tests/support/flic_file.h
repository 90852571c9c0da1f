// Builds FLI and FLC files for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace lumox::test {

struct FlicFileChunk {
    uint16_t type = 0;
    std::vector<uint8_t> data;  // padded to an even length when written
};
using FlicFileFrame = std::vector<FlicFileChunk>;

enum class FlicFormat : uint16_t { Fli = 0xAF11, Flc = 0xAF12 };

struct FlicFile {
    FlicFormat format = FlicFormat::Flc;
    Size size;
    int depth = 8;
    int speed = 70;  // FLC: milliseconds; FLI: seventieths of a second
    std::vector<FlicFileFrame> frames;

    std::vector<uint8_t> Bytes() const;
};

// Palette indices, top line first.
using FlicPicture = std::vector<std::vector<uint8_t>>;

// Both set the entries from `first` on; the second keeps 6 bits of each channel.
FlicFileChunk FlicColor256(const std::vector<COLORREF>& colors, int first = 0);
FlicFileChunk FlicColor64(const std::vector<COLORREF>& colors, int first = 0);
FlicFileChunk FlicBlack();
FlicFileChunk FlicCopy(const FlicPicture& picture);
FlicFileChunk FlicByteRun(const FlicPicture& picture);
FlicFileChunk FlicDeltaFli(const FlicPicture& before, const FlicPicture& after);
FlicFileChunk FlicDeltaFlc(const FlicPicture& before, const FlicPicture& after);

// An animation in which no frame is like another or like itself upside down. The first is run-length coded, the rest
// are deltas, with the chunk types that belong to `format`.
FlicFile SampleFlic(Size size, int frameCount, FlicFormat format = FlicFormat::Flc);
FlicPicture SampleFlicPicture(Size size, int frame);
// Each channel is 0, 85, 170 or 255, which a 6-bit palette holds exactly too.
std::vector<COLORREF> SampleFlicPalette();

}  // namespace lumox::test
