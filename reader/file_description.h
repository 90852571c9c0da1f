// What the headers of a movie say, in the same records whether it is an AVI file or a FLIC animation.
#pragma once

#include <optional>
#include <string_view>

#include "platform/media/avi_info.h"
#include "platform/media/movie_headers.h"

namespace lumox::reader {

struct FileDescription {
    AVIFILEINFO info;
    std::optional<VideoStream> video;
    std::optional<AudioStream> audio;
};

std::optional<FileDescription> DescribeFile(std::string_view path);

}  // namespace lumox::reader
