/*
 * Finds a clip's size, duration and frame rate by opening it in one of three ways: as a movie, as
 * a numbered sequence or as a still image. Movies and sequences share ProbeFrames, which also
 * reads frame 0, so a clip whose first picture cannot be read yields nothing even if its header is
 * fine.
 */
#include "standins/host/core/clip_probe.h"

#include <algorithm>
#include <cmath>

#include "platform/base/file.h"
#include "platform/base/numeric.h"
#include "platform/media/still_image.h"
#include "reader/qrvavi.h"

namespace lumox::host {
namespace {

std::optional<ClipFacts> ProbeFrames(const std::string& path, const SequenceInfo* sequence, double count, double rate) {
    // Also keeps the division by rate below from meeting zero.
    if (count < 1 || rate <= 0) return std::nullopt;
    const GlobalBlock first = GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(path.c_str(), 0, &sequence));
    if (!first) return std::nullopt;
    // Duration rounds up and the rate to the nearest whole number, at least 1. Ten frames at 15
    // per second last 667 ms, 29.97 becomes 30, and 0.4 becomes 1.
    return ClipFacts{.size = DibView(first).GetSize(),
                     .duration = Saturate<int32_t>(std::ceil(count * 1000 / rate)),
                     .frameRate = std::max<int16_t>(Saturate<int16_t>(std::round(rate)), 1)};
}

std::optional<ClipFacts> ProbeMovie(const std::string& path) {
    AVIFILEINFO movie;
    if (!QRV_AVIMAINHEADER(path.c_str(), &movie) || movie.dwScale == 0) return std::nullopt;
    auto facts = ProbeFrames(path, nullptr, movie.dwLength, static_cast<double>(movie.dwRate) / movie.dwScale);
    if (facts) facts->movie = movie;
    return facts;
}

}  // namespace

std::optional<ClipFacts> ProbeClip(const std::string& path, const std::optional<SequenceInfo>& sequence) {
    // The extension decides first, so a sequence description is ignored for a movie file.
    if (IsVideoFileExt(ExtensionOf(path))) return ProbeMovie(path);
    if (sequence) return ProbeFrames(path, &*sequence, sequence->fileCount, sequence->framesPerSecond);
    const std::optional<StillImage> picture = StillImage::Load(path);
    if (!picture) return std::nullopt;
    // A still keeps the default duration and frame rate of ClipFacts.
    return ClipFacts{.size = picture->GetSize()};
}

}  // namespace lumox::host
