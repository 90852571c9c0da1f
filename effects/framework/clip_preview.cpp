/*
 * Hands out pictures by the kind of file, which is settled once from the extension. Movies and
 * FLICs are opened by the first request and keep their place between calls; a still is loaded anew
 * each time.
 */
#include "effects/framework/clip_preview.h"

#include <utility>

#include "platform/base/file.h"
#include "platform/media/still_image.h"
#include "reader/qrvavi.h"

namespace lumox::fx {

CClipPreview::CClipPreview(std::string path) : m_path(std::move(path)) {
    if (HasExtension(m_path, ".avi")) m_kind = Kind::Movie;
    if (HasExtension(m_path, ".flc") || HasExtension(m_path, ".fli")) m_kind = Kind::Flic;
}

GlobalBlock CClipPreview::NextPicture() {
    if (m_kind == Kind::Movie) return NextMovieFrame();
    return m_kind == Kind::Flic ? NextFlicFrame() : LoadStill();
}

GlobalBlock CClipPreview::NextMovieFrame() {
    // A file that fails to open leaves `m_movie` empty, so the next call tries again.
    if (AVIFILEINFO info; !m_movie && QRV_AVIMAINHEADER(m_path.c_str(), &info)) {
        m_frameCount = info.dwLength;
        m_movie = MovieFile::Open(m_path);
    }
    if (!m_movie) return {};

    // A damaged frame is passed over, or the clip would stand still there for good.
    GlobalBlock frame = m_movie->ReadFrame(m_position);
    // With three frames the positions run 0, 1, 2, 0.
    if (++m_position >= m_frameCount) m_position = 0;
    return frame;
}

GlobalBlock CClipPreview::NextFlicFrame() {
    if (!m_flic.IsOpen() && m_flic.Open(m_path) != FlicResult::Ok) return {};
    // Rewinds before reading, so the last frame is still handed out.
    if (m_flic.CurrentFrame() >= m_flic.Header().frames) m_flic.Rewind();
    return m_flic.ReadNextFrame() == FlicResult::Ok ? m_flic.CopyUprightImage() : GlobalBlock();
}

GlobalBlock CClipPreview::LoadStill() const {
    std::optional<StillImage> image = StillImage::Load(m_path);
    return image ? std::move(*image).TakeDib() : GlobalBlock();
}

}  // namespace lumox::fx
