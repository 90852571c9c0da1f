/*
 * Describes a movie in AVI records, with the path alone deciding how. A FLIC gets a single video
 * stream, whose size and timing are worked out from its own header, while other paths go through
 * MovieFile and take over what it reports. A file that does not open gives no description, and is
 * not tried again as the other kind.
 */
#include "reader/file_description.h"

#include "imaging/flic_reader.h"
#include "platform/media/movie_file.h"
#include "reader/file_kinds.h"

namespace lumox::reader {
namespace {

constexpr uint32_t kMillisecondsPerSecond = 1000;
constexpr uint32_t kDefaultFlicDelayMs = 70;

std::optional<FileDescription> DescribeFlic(std::string_view path) {
    CFlicReader flic;
    if (flic.Open(path) != FlicResult::Ok) return std::nullopt;
    const FlicHeader& header = flic.Header();
    // The delay becomes dwScale under a dwRate of 1000, so 40 means 1000 / 40 = 25 frames per
    // second; a speed of 0 takes the default of 70, about 14.3.
    const uint32_t delay = header.speed == 0 ? kDefaultFlicDelayMs : static_cast<uint32_t>(header.speed);
    const auto frames = static_cast<uint32_t>(header.frames);

    VideoStream video{
        .info = {.fccType = kVideoStreamType, .dwScale = delay, .dwRate = kMillisecondsPerSecond, .dwLength = frames},
        .format = MakeDibHeader(header.size, header.depth)};
    if (header.depth <= 8) video.format.biClrUsed = 256;
    return FileDescription{.info = {.dwStreams = 1,
                                    .dwWidth = static_cast<uint32_t>(header.size.width),
                                    .dwHeight = static_cast<uint32_t>(header.size.height),
                                    .dwScale = delay,
                                    .dwRate = kMillisecondsPerSecond,
                                    .dwLength = frames},
                           .video = video};
}

std::optional<FileDescription> DescribeMovie(std::string_view path) {
    const auto movie = MovieFile::Open(path);
    if (!movie) return std::nullopt;
    FileDescription description{.info = movie->Info()};
    // A stream that the movie lacks leaves its optional empty.
    if (movie->Video()) description.video = *movie->Video();
    if (movie->Audio()) description.audio = *movie->Audio();
    return description;
}

}  // namespace

std::optional<FileDescription> DescribeFile(std::string_view path) {
    return IsFlicPath(path) ? DescribeFlic(path) : DescribeMovie(path);
}

}  // namespace lumox::reader
