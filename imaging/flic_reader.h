// Reads FLI and FLC animations, one frame after another.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/dib.h"
#include "platform/base/file.h"
#include "platform/base/geometry.h"
#include "platform/base/global_memory.h"

namespace lumox {

enum class FlicResult {
    Ok = 0,
    Failed = -1,   // the file cannot be opened, a frame is damaged or cut short, or memory is short
    NotFlic = -3,  // the file does not begin with a usable FLI or FLC header
};

struct FlicHeader {
    int frames = 0;  // without the ring frame, which leads from the last back to the first
    Size size;
    int depth = 0;      // bits a pixel
    int32_t speed = 0;  // milliseconds a frame; a file may hold 0 or less
    uint32_t firstFrameOffset = 0;
};

// Whether a seek polls the keyboard between frames.
enum class FlicSeek { EscapeStops, Uninterrupted };

// A frame changes only what it encodes, so frames are read in order into one image. Every operation is safe on a
// reader that is not open.
class CFlicReader {
public:
    // After a failure the reader is closed.
    FlicResult Open(std::string_view path);
    void Close() { *this = {}; }
    bool IsOpen() const { return m_file.has_value(); }

    // All zero unless open.
    const FlicHeader& Header() const { return m_header; }
    // Of an open reader: the last frame read, with its TOP line in row 0.
    DibView Image() const { return m_image; }
    // The same as a proper bottom-up DIB. Empty when the reader is not open or memory is short.
    GlobalBlock CopyUprightImage() const;

    // The number of frames read since opening or rewinding, those that failed included.
    int CurrentFrame() const { return m_currentFrame; }
    void SetCurrentFrame(int count) { m_currentFrame = count; }

    FlicResult ReadFrame();
    FlicResult ReadNextFrame() { return ReadFrame(); }
    // Reads `frame` + 1 frames, but no more than the animation has: after `Open` or `Rewind`, that leaves frame
    // number `frame` in the image. A negative number fails; stopping by Esc does not.
    FlicResult SeekFrame(int32_t frame, FlicSeek seek = FlicSeek::EscapeStops);
    // The next frame read is the first. The image stays until then.
    void Rewind();

private:
    bool DecodeFrameData(const InputFile& file, uint32_t size, int chunkCount);

    std::optional<InputFile> m_file;
    FlicHeader m_header;
    uint64_t m_position = 0;
    int m_currentFrame = 0;
    GlobalBlock m_image;
    GlobalBlock m_frameData;  // as large as the largest frame so far
};

}  // namespace lumox
