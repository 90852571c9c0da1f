// The headers of an AVI or wave file, exactly as stored. libavformat keeps few of their fields, and reduces those.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/dib.h"
#include "platform/base/file.h"
#include "platform/media/avi_info.h"

namespace lumox {

template <class FormatRecord>
struct MovieStream {
    int number = 0;  // among the file's streams, from 0
    AVISTREAMINFO info;
    FormatRecord format;
};

// The format is that of the stored frames: compressed, perhaps, and with any size at all in a damaged file.
using VideoStream = MovieStream<BITMAPINFOHEADER>;
using AudioStream = MovieStream<PCMWAVEFORMAT>;

namespace media {

struct MovieHeaders {
    AVIFILEINFO info;
    std::optional<VideoStream> video;  // the first of each type
    std::optional<AudioStream> audio;
    std::optional<uint64_t> waveDataOffset;  // set for a wave file, and only for one
    bool cutShort = false;                   // the file is shorter than it says
};

// Nothing when the file is neither AVI nor wave, or its headers are incomplete.
std::optional<MovieHeaders> ReadMovieHeaders(const InputFile& file);

}  // namespace media
}  // namespace lumox
