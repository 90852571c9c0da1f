/*
 * Builds a clip from one picture, loaded at construction, and derives its length from its starting
 * marks.
 */
#include "player/clips/still_clip.h"

#include <optional>

#include "platform/base/numeric.h"
#include "platform/base/picture_fit.h"

namespace lumox::player {
namespace {

constexpr Marks kDefaultMarks{0, 1000};

StillImage Load(const std::string& path) {
    std::optional<StillImage> image = StillImage::Load(path);
    if (!image) throw UnreadableClip("Wrong file type!");
    return std::move(*image);
}

}  // namespace

StillClip::StillClip(const ClipSource& source) : Clip(source), m_image(Load(source.path)) {}

int32_t StillClip::Length() const {
    const Marks marks = StartingMarks();
    // Widened first, since a large out mark less a negative in mark would overflow 32 bits.
    return Saturate<int32_t>(int64_t{marks.out} - marks.in);
}

Marks StillClip::StartingMarks() const {
    // Marks of 500 and 500 span nothing, so the result is 0 to 1000.
    return Source().marks.in < Source().marks.out ? Source().marks : kDefaultMarks;
}

void StillClip::Paint(CDC& dc, const Rect& area) const {
    dc.DrawDib(FitPicture(m_image.GetSize(), area), m_image.Dib());
}

}  // namespace lumox::player
