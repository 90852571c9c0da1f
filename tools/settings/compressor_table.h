// The compressors that the dialog offers, and what it learns by asking them about test frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/media/avi_info.h"
#include "platform/media/compressor.h"

namespace lumox::tools {

// The compressor that every playback machine is taken to have.
inline constexpr uint32_t kStandardCompressor = FourCC("MSVC");

struct CompressorEntry {
    uint32_t handler = 0;
    std::string name;
    int16_t defaultKeyFrame = 0;
    int16_t defaultQuality = 0;
    std::vector<int16_t> formats;  // values of `VBitsPerPixel`; never empty
};

// "No Compression", then up to 19 of the installed compressors that accept some format.
std::vector<CompressorEntry> EnumerateCompressors();

// The formats that it offers at the first of the usual frame sizes at which it offers any.
std::vector<int16_t> ProbeCompressorFormats(const VideoCompressor& compressor);
bool AcceptsFormat(const VideoCompressor& compressor, Size frameSize, int16_t format);

std::string ColorFormatName(int16_t format);

// The field handling that lumox.ini prescribes for a compressor, unchecked; 0 without a rule.
int FieldHandlingRule(uint32_t handler);

}  // namespace lumox::tools
