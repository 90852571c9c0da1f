// The pictures of a movie, a FLIC animation or a still image, one after another and round and round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "imaging/flic_reader.h"
#include "platform/media/movie_file.h"

namespace lumox::fx {

// The extension tells what a file is. It is opened for its first picture, and stays open while the object lives.
class CClipPreview {
public:
    explicit CClipPreview(std::string path);

    bool IsStill() const { return m_kind == Kind::Still; }
    // A packed DIB. Empty when the file or the frame cannot be read.
    GlobalBlock NextPicture();

private:
    enum class Kind { Movie, Flic, Still };

    GlobalBlock NextMovieFrame();
    GlobalBlock NextFlicFrame();
    GlobalBlock LoadStill() const;

    std::string m_path;
    Kind m_kind = Kind::Still;

    std::optional<MovieFile> m_movie;
    int64_t m_position = 0;
    int64_t m_frameCount = 0;
    CFlicReader m_flic;
};

}  // namespace lumox::fx
