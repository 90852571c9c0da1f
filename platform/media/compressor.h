// The installed video compressors, as far as choosing one goes: nothing here compresses a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/dib.h"

namespace lumox {

// The format of a video stream, as a movie file holds it.
struct VideoFormat {
    BITMAPINFOHEADER header;
    std::vector<RGBQUAD> palette;
    size_t privateBytes = 0;  // what the compressor stores behind the header for its decoder

    size_t ByteCount() const { return sizeof(header) + privateBytes + palette.size() * sizeof(RGBQUAD); }
};

struct CompressorInfo {
    uint32_t handler = 0;  // its four-character code
    std::string description;
    bool hasQuality = false;  // trades quality for size
    bool temporal = false;    // makes frames that depend on earlier ones, and so has key frames
    int defaultQuality = 0;   // in hundredths of a percent
    int defaultKeyFrameRate = 0;
};

class VideoCompressor {
public:
    virtual ~VideoCompressor() = default;

    virtual CompressorInfo Info() const = 0;
    // What it makes of uncompressed frames in the format `input`. Nothing when it does not accept them.
    virtual std::optional<VideoFormat> OutputFormat(const VideoFormat& input) const = 0;

    // Whether it has a dialog of its own for `Configure` to run.
    virtual bool CanConfigure() const { return false; }
    virtual void Configure() {}
};

using CompressorList = std::vector<std::shared_ptr<VideoCompressor>>;

CompressorList InstalledCompressors();
// Null when none with that code is installed.
std::shared_ptr<VideoCompressor> OpenCompressor(uint32_t handler);

// For tests: while one of these lives, its compressors are the installed ones.
class CompressorOverride {
public:
    explicit CompressorOverride(CompressorList compressors);
    CompressorOverride(const CompressorOverride&) = delete;
    CompressorOverride& operator=(const CompressorOverride&) = delete;
    ~CompressorOverride();

private:
    CompressorList m_compressors;
    const CompressorList* m_outer;
};

}  // namespace lumox
