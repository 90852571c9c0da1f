// An AVI or wave file, open for reading: its headers, its frames and its sound.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/file.h"
#include "platform/base/global_memory.h"
#include "platform/media/avi_info.h"
#include "platform/media/movie_headers.h"
#include "platform/media/sound_source.h"

namespace lumox {

namespace media {
class PacketReader;
class VideoDecoder;
}  // namespace media

// Only the first video and the first audio stream are seen. Frames and samples count from 0 at their stream's start,
// whatever its `dwStart`. Pictures and sound are read independently, so neither disturbs the other's place.
class MovieFile {
public:
    // The contents decide the format, not the extension. Reads the headers and no more.
    static std::optional<MovieFile> Open(std::string_view path);

    MovieFile(MovieFile&&) noexcept;
    MovieFile& operator=(MovieFile&&) noexcept;
    ~MovieFile();

    const AVIFILEINFO& Info() const { return m_headers.info; }
    // Null when the file has no such stream.
    const VideoStream* Video() const { return m_headers.video ? &*m_headers.video : nullptr; }
    const AudioStream* Audio() const { return m_headers.audio ? &*m_headers.audio : nullptr; }

    // False when there is no video, or none that can be decoded. `ReadFrame` does this for itself.
    bool OpenDecoder();
    // A new packed DIB in the frame's own depth: 8 bits with 256 colours, 16 (RGB555), or else 24. Empty when the frame
    // lies outside the stream or is damaged. Reading on from the frame before never seeks.
    GlobalBlock ReadFrame(int64_t frame);

    // Copies up to `count` samples as they are stored, stopping at the end of the stream or of the buffer, and returns
    // how many. Nothing when not one can be read, or the file lacks some that it promises.
    std::optional<int64_t> ReadSamples(int64_t first, int64_t count, std::span<uint8_t> buffer);
    // The sound, decoded, counting from the first frame. It has a place of its own and may outlive this object.
    // Null when there is no sound, or none that can be decoded.
    std::unique_ptr<SoundSource> OpenSound() const;

private:
    MovieFile(std::string_view path, InputFile file, const media::MovieHeaders& headers);

    std::string m_path;
    InputFile m_file;
    media::MovieHeaders m_headers;
    std::unique_ptr<media::VideoDecoder> m_video;
    std::unique_ptr<media::PacketReader> m_audio;
};

// Between a stream's samples and milliseconds, both truncating. 0 when the stream has no rate.
int64_t SampleToTime(const AVISTREAMINFO& stream, int64_t sample);
int64_t TimeToSample(const AVISTREAMINFO& stream, int64_t milliseconds);

}  // namespace lumox
